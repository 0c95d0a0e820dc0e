#include "shell/content_info_cards.h"

#include "shell/copy_button.h"
#include "shell/info_value.h"

namespace velkor::shell {

namespace {

using ui::Element;
using ui::h;

enum class Font { Inherited, Monospace };

// The panel is drawn into the page at build time, where inline styles cannot go: its looks are classes.
Element row(const char* label, std::string value, Font font = Font::Inherited) {
  Element shown =
      h("div").cls("velkor-info-value").cls_if(font == Font::Monospace, "is-monospace").text(std::move(value));
  return h("div").cls("velkor-info-row").child(h("div").cls("velkor-info-label").text(label)).child(std::move(shown));
}

// An identifier's row, with a button that copies it when it has a value.
Element id_row(const char* label, std::string shown, Font font) {
  bool copyable = shown != no_value && shown != "-";
  Element line = row(label, shown, font);
  if (!copyable) return line;
  return std::move(line).cls("has-copy").child(ui::view<CopyButton>({std::move(shown), std::string("Copy ") + label}));
}

Element card(const char* title) {
  return h("section").cls("velkor-info-card").child(h("div").cls("velkor-info-title").text(title));
}

// The note's colour comes from the style sheet: it must read on the panel's dark surface.
Element note(std::string text, const char* kind) { return h("div").cls(kind).text(std::move(text)); }

// Without a record every row is empty.
const model::ContentInfo::PanelRows& panel_rows(const model::ContentInfo* info) {
  static const model::ContentInfo::PanelRows none;
  return info ? info->panel : none;
}

// Everything the panel shows, as one JSON text: the bodies as they came.
std::string record_json(const InfoCardsModel& model) {
  js::Json record = {{"id", model.inscription_key},
                     {"contentInfo", model.info ? model.info->shownJson : js::Json()},
                     {"spec", model.spec_wrapper ? model.spec_wrapper->shownJson : js::Json()}};
  return record.dump(2, ' ', false, js::Json::error_handler_t::replace);
}

Element content_card(const InfoCardsModel& model) {
  Element shown = card("Content Info");
  if (model.inscription_key.empty()) {
    return shown.child(note("Enter an inscription ID to load metadata.", "velkor-info-note"));
  }
  if (model.loading) return shown.child(note("Loading\u2026", "velkor-info-note"));
  if (model.error) return shown.child(note(*model.error, "velkor-info-error"));
  const model::ContentInfo::PanelRows& rows = panel_rows(model.info);
  shown.child(row("Name", info_value(rows.name)))
      .child(row("Collection", info_value(rows.collection)))
      .child(row("Inscription", info_value(rows.number)))
      .child(id_row("ID", model.inscription_key, Font::Monospace));
  // Last, so the rows keep their place in the card.
  if (model.info) {
    shown.child(h("div")
                    .cls("velkor-info-actions")
                    .child(ui::view<CopyButton>({.text = record_json(model),
                                                 .title = "Copy record as JSON",
                                                 .label = "Copy as JSON",
                                                 .name = "Copy as JSON: the whole record"})));
  }
  return shown;
}

Element chain_card(const model::ContentInfo* info) {
  const model::ContentInfo::PanelRows& rows = panel_rows(info);
  return card("On-chain / Technical")
      .child(row("Type", info_value(rows.kind)))
      .child(row("Postage", info_value(rows.postage)))
      .child(row("Content type", info_value(rows.contentType)))
      .child(id_row("UTXO / Output", info_value(rows.utxo), Font::Inherited))
      .child(row("Owner", info_value(rows.owner)))
      .child(row("Height", info_value(rows.height)))
      .child(row("Timestamp", info_value(rows.timestamp)))
      // A hyphen, unlike the other rows, where there is no satpoint at all.
      .child(id_row("Satpoint", rows.satpoint ? info_value(rows.satpoint) : "-", Font::Monospace));
}

Element spec_card(const std::string& spec_key, const model::SpecWrapper* wrapper) {
  static const model::SpecWrapper none;
  const model::SpecWrapper& shown = wrapper ? *wrapper : none;
  return card("Velkor Spec")
      .child(id_row("Root ID", spec_key.empty() ? no_value : spec_key, Font::Monospace))
      .child(row("Detected", shown.detected ? "yes" : "no"))
      .child(row("Type", info_value(shown.type)))
      .child(row("Serial", info_value(shown.serial)))
      .child(row("Layout", layout_value(shown.layout)))
      .child(row("Slots", info_value(shown.slots)));
}

}  // namespace

Element content_info_cards(const InfoCardsModel& model) {
  return h("div")
      .cls("velkor-info-cards")
      .child(content_card(model))
      .child(chain_card(model.info))
      .child(spec_card(model.spec_key, model.spec_wrapper));
}

}  // namespace velkor::shell

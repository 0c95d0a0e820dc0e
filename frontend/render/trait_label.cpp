/*
 * Loads the content summary for an inscription and prints it as a label over a layout. Creation
 * and a changed id both go through load, whose answer fills or clears summary_; render draws from
 * that and the current props. The label's box is placed in percent of the layout, while its text
 * and gaps are pixels scaled from the render size.
 */
#include "render/trait_label.h"

#include "api/json_response.h"
#include "api/resource_paths.h"
#include "core/css_units.h"
#include "render/trait_label_text.h"
#include "services/services.h"

namespace velkor::render {

using ui::Element;
using ui::h;

namespace {

Element column(double s) {
  return h("div").cls("velkor-trait-label-column").style("gap", js::px(5 * s)).style("font-size", js::px(16 * s));
}

Element identity_line(const char* cls, std::string text, double font_size) {
  return h("div").cls(cls).style("font-size", js::px(font_size)).text(std::move(text));
}

}  // namespace

void TraitLabel::created() { load(); }

void TraitLabel::props_changed(const TraitLabelProps& old) {
  // Other props, such as the size or area, affect only the drawing and need no new request.
  if (old.inscriptionId != props().inscriptionId) load();
}

void TraitLabel::load() {
  // Called before the empty-id test, so a change to an empty id also passes through loads_; moving
  // the return above it would alter that.
  auto land = on_latest(loads_, [this](const api::ApiResult& result) {
    auto outcome = api::read_json(result);
    // Cleared before the answer is checked, so a failed, not-ok or null answer removes the old
    // label instead of leaving another id's texts.
    summary_.reset();
    if (outcome && outcome.value().ok && !outcome.value().body.is_null())
      summary_ = model::read_content_summary(outcome.value().body);
  });
  // Without an id nothing is asked, and what was shown stays.
  if (props().inscriptionId.empty()) return;
  context<Services>().api.apiRequest(api::resource_path(api_paths::content_summary, props().inscriptionId),
                                     {.cache = platform::CacheMode::NoStore}, std::move(land));
}

Element TraitLabel::render() {
  const auto& p = props();
  // Draws nothing until a summary, an area and both layout sides are there; a zero side is refused
  // because the placement is relative to them.
  if (!summary_ || !p.area || !p.layoutW || !p.layoutH || *p.layoutW == 0 || *p.layoutH == 0) return {};

  // One factor scales all fonts, gaps and padding: at 0.5 the 18 px name lines become 9 px.
  const double s = label_scale(p.renderSize);
  const LabelPlacement place = label_placement(inner_label_area(*p.area, p.templateId), *p.layoutW, *p.layoutH);
  const TraitLabelText text = trait_label_text(*summary_);

  Element identity = h("div")
                         .cls("velkor-trait-label-identity")
                         .style("gap", js::px(4 * s))
                         .child(identity_line("velkor-trait-label-name", text.collection, 18 * s))
                         .child(identity_line("velkor-trait-label-name", text.item, 18 * s))
                         .child(identity_line("velkor-trait-label-number", text.number, 18 * s))
                         .child(identity_line("velkor-trait-label-id", "ID: " + p.inscriptionId, 8 * s)
                                    .style("margin-top", js::px(4 * s))
                                    .style("letter-spacing", js::px(-0.2 * s)));

  return h("div")
      .cls("velkor-trait-label")
      .attr("data-template", p.templateId.value_or(""))
      .attr("data-trait-state", text.state_attribute)
      .style("left", js::percent(place.left))
      .style("top", js::percent(place.top))
      .style("width", js::percent(place.width))
      .style("height", js::percent(place.height))
      .style("column-gap", js::px(30 * s))
      .style("padding", js::px(5 * s))
      .child(std::move(identity))
      .child(column(s).child(h("div").text("TraitScore")).child(h("div").text("Rank")).child(h("div").text("State")))
      .child(column(s)
                 .child(h("div").text(text.score))
                 .child(h("div").text(text.rank + " / " + text.total))
                 .child(h("div").text(text.state)));
}

}  // namespace velkor::render

/*
 * Takes one UTXO from loading to an error box or the loaded view. load() clears the state and
 * starts a load under a new ticket, and callbacks bound to that ticket store its progress and
 * results. Each render derives its values afresh from results_ and selection_, which the mode bar
 * and the arrow keys change. After mounting and after each update the view reports the focused
 * item if needed and claims or releases the arrow keys.
 */
#include "viewer/utxo_view.h"

#include "core/css_units.h"
#include "model/spec_record.h"
#include "render/case_back.h"
#include "render/composition_view.h"
#include "render/default_grid.h"
#include "render/inscription_frame.h"
#include "render/runtime_badge.h"
#include "render/runtime_dispatch.h"
#include "render/square_box.h"
#include "render/two_sided_slab.h"
#include "services/services.h"
#include "viewer/error_box.h"
#include "viewer/utxo_mode_bar.h"

namespace velkor::viewer {

namespace {

using ui::h;
using ui::view;

// How far the load is, once it knows how many requests it needs.
std::string loading_text(const std::optional<UtxoLoadProgress>& progress) {
  std::string text = "Loading UTXO…";
  if (progress) text += " " + std::to_string(progress->answered) + " / " + std::to_string(progress->total);
  return text;
}

ui::Element frame_of(const std::string& id, double size, std::string key) {
  return view<render::InscriptionFrame>({id, size}, std::move(key));
}

ui::Element composition_of(const std::string& id, double size, bool isPreview, std::string key) {
  return view<render::CompositionView>({id, size, isPreview}, std::move(key));
}

}  // namespace

void UtxoView::created() { load(); }

void UtxoView::mounted() {
  report(Report::Always);
  claim_arrow_keys();
}

void UtxoView::updated() {
  report(Report::WhenChanged);
  claim_arrow_keys();
}

void UtxoView::claim_arrow_keys() {
  // Matches the conditions under which the mode bar is drawn, plus a selection, so the keys do
  // nothing that the bar could not.
  bool stepping = selection_ && !busy_ && !results_.message && !props().isPreview && !props().viewerOnly;
  if (!stepping) {
    arrow_keys_.reset();
  } else if (!arrow_keys_) {
    // One claim serves while stepping lasts: the callback reads the selection and the placement
    // count when a key arrives, so it need not be renewed after each step or redraw.
    arrow_keys_ = context<Services>().arrows.claim([this](StepDirection direction) {
      // The selection may have been cleared since the last update, before the claim was dropped.
      if (!selection_) return;
      selection_ = stepped_selection(*selection_, results_.placements.size(), direction);
      invalidate();
    });
  }
}

void UtxoView::props_changed(const UtxoViewProps& old) {
  // Only another UTXO needs a new load; the remaining props are read when drawing or reporting.
  if (old.utxo != props().utxo) load();
}

void UtxoView::load() {
  busy_ = true;
  results_ = {};
  progress_.reset();
  // The selection is an index into the old placements and would point at an unrelated item in the
  // new ones.
  selection_.reset();
  // The same ticket goes to both callbacks and to the loader, so a later load() supersedes all of
  // them together.
  ui::LoadTicket ticket = loads_.begin();
  UtxoLoadCallbacks callbacks{
      .progress = on_current(ticket, [this](UtxoLoadProgress progress) { progress_ = progress; }),
      .done = on_current(ticket,
                         [this](UtxoLoadResult result) {
                           results_ = std::move(result);
                           busy_ = false;
                         }),
  };
  load_utxo(context<Services>().api, props().utxo, ticket, std::move(callbacks));
}

UtxoView::ReportKey UtxoView::report_key(const UtxoDerivedValues& derived) const {
  std::optional<std::string> selected_id;
  if (derived.selected) selected_id = derived.selected->id;
  // Only the presence of a receiver is part of the key: one attached later gets a report, but
  // swapping one receiver for another does not cause a new one.
  return {selected_id, results_.rootId, derived.ids, props().utxo, static_cast<bool>(props().onInfoChange)};
}

void UtxoView::report(Report when) {
  auto derived = derive_utxo_values(results_, selection_, props().runtimeEnabled);
  ReportKey key = report_key(derived);
  // reported_ starts empty and an empty optional equals no key, so a first report is never held
  // back here.
  if (when == Report::WhenChanged && reported_ == key) return;
  // Stored before the callback runs, so an update that the callback sets off finds the same key
  // and does not report again.
  reported_ = key;
  if (!props().onInfoChange) return;
  props().onInfoChange(utxo_info_record(results_, derived.selected));
}

ui::Element UtxoView::render() {
  if (busy_) return render::square_box(props().size, "velkor-utxo-loading").text(loading_text(progress_));
  if (results_.message) return error_box("velkor-utxo-error", *results_.message);
  return render_loaded();
}

ui::Element UtxoView::render_loaded() {
  // Its pointers lead into results_, so it serves this one draw and is not kept.
  auto derived = derive_utxo_values(results_, selection_, props().runtimeEnabled);
  auto column = h("div").cls("velkor-utxo").style("width", js::px(props().size));
  if (!props().isPreview && !props().viewerOnly) {
    column.child(utxo_mode_bar(selection_, results_.placements, [this](std::optional<std::size_t> selection) {
                   selection_ = selection;
                   invalidate();
                 }).key("mode-bar"));
  }
  column.child(render_content(derived));
  if (derived.runtime_label) column.child(view<render::RuntimeBadge>({*derived.runtime_label}, "badge"));
  return column;
}

// Every slab is drawn under one key, so the slab keeps its turn while it
// goes on showing a slab with other faces.
ui::Element UtxoView::render_slab(ui::Element front, ui::Element back) {
  return view<render::TwoSidedSlab>({std::move(front), std::move(back), props().size}, "slab");
}

ui::Element UtxoView::render_content(const UtxoDerivedValues& derived) {
  double size = props().size;
  // True in grid mode when there is a root, and in single mode when the selected item is that
  // root.
  bool root_shown = results_.rootId && (!derived.selected || derived.selected->id == *results_.rootId);
  const model::SidePair* pair = derived.selected ? derived.selected_pair : derived.root_pair;
  // A selected item without a pair is drawn as a plain frame, even when it is the root.
  if (derived.selected && !pair) return frame_of(derived.selected->id, size, "item");
  if (!derived.selected && !results_.rootId) return view<render::DefaultGrid>({derived.ids, size}, "grid");
  // Past the two returns above, a missing pair means that nothing is selected and a root exists,
  // which is what render_root_view requires.
  if (!pair) return render_root_view(derived);
  // A pair exists from here on. If the root is not the one shown, an item must be selected, so
  // derived.selected can be dereferenced.
  ui::Element front =
      root_shown ? render_root_view(derived) : composition_of(derived.selected->id, size, props().isPreview, "item");
  // The case back, with its picked content, is only for a root with a case layout; any other back
  // is a plain frame.
  ui::Element back = root_shown && derived.case_root
                         ? view<render::CaseBack>({pair->backId, derived.back_content_id, size}, "case-back")
                         : frame_of(pair->backId, size, "back");
  return render_slab(std::move(front), std::move(back));
}

// Needs results_.rootId to be set; render_content calls it only then.
ui::Element UtxoView::render_root_view(const UtxoDerivedValues& derived) {
  const std::string& root_id = *results_.rootId;
  double size = props().size;
  if (props().runtimeEnabled && results_.root_spec &&
      model::runtime_kind(*results_.root_spec) != model::RuntimeKind::None) {
    render::RuntimeProps runtime;
    runtime.spec = *results_.root_spec;
    // A root without a structural group leaves the composition at its default value.
    if (derived.root_group) runtime.logicalComposition = *derived.root_group;
    runtime.size = size;
    // Captures nothing, so the runtime can call it without depending on this view's lifetime.
    // Children are drawn as previews whatever the view's own setting, each keyed by its spec id.
    runtime.renderChild = [](const model::StructuralGroup& child, double child_size) {
      return composition_of(child.specId, child_size, true, child.specId);
    };
    return view<render::RuntimeDispatch>(std::move(runtime), "root");
  }
  return composition_of(root_id, size, props().isPreview, "root");
}

}  // namespace velkor::viewer

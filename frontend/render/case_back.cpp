/*
 * Draws the case surface and, once its data is in, a coloured JSON panel with it. load() sends two
 * requests that share one pair of sources; take() stores each answer, and the second to arrive
 * builds record_ from both. If either source failed there is no record, and render() shows the
 * surface alone. The surface loads itself from backId, so only a new contentId starts a load here.
 */
#include "render/case_back.h"

#include <algorithm>
#include <memory>

#include "api/json_response.h"
#include "api/resource_paths.h"
#include "core/css_units.h"
#include "render/case_surface.h"
#include "render/json_colouring.h"
#include "services/services.h"

namespace velkor::render {

using ui::Element;
using ui::h;

namespace {

// One source of the record: empty when its answer is not OK; a failed
// request or an OK body that is not a readable record fails the whole load.
template <typename Record, Record (*read)(const js::Json&)>
struct Source {
  bool arrived = false;
  bool failed = false;
  Record record;

  void take(const api::ApiResult& result) {
    arrived = true;
    // A 404, say, leaves the default record and failed false, so the panel still prints what the
    // other source gave. A request that failed outright goes on to read_json() and sets failed.
    if (result && !result.value().ok()) return;
    auto outcome = api::read_json(result);
    failed = !outcome;
    if (outcome) record = read(outcome.value().body);
  }
};

using InfoSource = Source<model::ContentInfo, model::read_content_info>;
using MetaSource = Source<model::CollectionMeta, model::read_collection_meta>;

Element panel_line(std::string_view line, std::size_t index) {
  Element block = h("div").key(std::to_string(index));
  for (auto& run : colour_json_line(line)) {
    block.child(run.colour ? h("span").style("color", std::string(*run.colour)).text(std::move(run.text))
                           : ui::text(std::move(run.text)));
  }
  return block;
}

Element panel(const CaseRecord& record, double size) {
  std::vector<Element> lines;
  const auto text = case_panel_lines(record);
  for (std::size_t i = 0; i < text.size(); ++i) lines.push_back(panel_line(text[i], i));
  // Padding and type shrink with the case down to a floor: at size 1000 they are 15 and 8.5
  // pixels, at 500 they stop at 8 and 6.
  return h("div")
      .key("panel")
      .cls("velkor-case-panel")
      .style("padding", js::px(std::max(8.0, size * 0.015)))
      .child(h("pre")
                 .cls("velkor-case-panel-text")
                 .style("font-size", js::px(std::max(6.0, size * 0.0085)))
                 .children(std::move(lines)));
}

}  // namespace

void CaseBack::created() { load(); }

void CaseBack::props_changed(const CaseBackProps& old) {
  if (old.contentId != props().contentId) load();
}

void CaseBack::load() {
  // The callbacks own this pair together, so it outlives load(), and each load fills a pair of its
  // own.
  auto sources = std::make_shared<std::pair<InfoSource, MetaSource>>();
  // Taken from loads_ even when there is no contentId, so that an earlier load still pending does
  // not land over the reset below. The id is captured by value because the props may change before
  // the answers come.
  auto land = on_latest(loads_, [this, sources, contentId = props().contentId.value_or("")] {
    auto& [info, meta] = *sources;
    record_.reset();
    if (!info.failed && !meta.failed) {
      record_ = case_record(contentId, info.record, meta.record);
    }
  });
  if (!props().contentId) {
    record_.reset();
    return;
  }
  const std::string contentId = *props().contentId;
  // The answers may come in either order, so both callbacks call this, and the one that finds both
  // flags set lands the record.
  auto settle = [sources, land]() mutable {
    if (sources->first.arrived && sources->second.arrived) land();
  };
  auto& api = context<Services>().api;
  const api::RequestOptions no_store{.cache = platform::CacheMode::NoStore};
  api.apiRequest(api::resource_path(api_paths::content_info, contentId), no_store,
                 [sources, settle](api::ApiResult result) mutable {
                   sources->first.take(result);
                   settle();
                 });
  api.apiRequest(api::resource_path(api_paths::collection_meta, contentId), no_store,
                 [sources, settle](api::ApiResult result) mutable {
                   sources->second.take(result);
                   settle();
                 });
}

Element CaseBack::render() {
  Element block = h("div")
                      .cls("velkor-case-back")
                      .style("width", js::px(props().size))
                      .style("height", js::px(props().size))
                      .child(ui::view<CaseSurface>({props().backId, props().size}, "surface"));
  if (props().contentId && record_) block.child(panel(*record_, props().size));
  return block;
}

}  // namespace velkor::render

/*
 * Looks up six fixed names under `assets`, turning each one that is missing or not a text into an
 * empty reference.
 */
#include "model/runtime_assets.h"

namespace velkor::model {

RuntimeAssets read_runtime_assets(const js::Json& spec) {
  const js::Json* assets = js::member(spec, "assets");
  auto reference = [assets](std::string_view name) { return js::text_of(js::member(assets, name)).value_or(""); };
  // The values fill the struct by position, so their order must stay that of its fields.
  return {reference("storage"), reference("caseTemplate"),  reference("lidClosed"),
          reference("lidOpen"), reference("pageBackplate"), reference("cover")};
}

}  // namespace velkor::model

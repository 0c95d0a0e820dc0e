#include "render/runtime_dispatch.h"

#include "render/album_runtime.h"
#include "render/suitcase_runtime.h"
#include "viewer/spec_names.h"

namespace velkor::render {

ui::Element RuntimeDispatch::render() {
  std::string name = viewer::runtime_component_name(props().spec);
  if (name.find("suitcase") != std::string::npos) return ui::view<SuitcaseRuntime>(props());
  if (name.find("album") != std::string::npos) return ui::view<AlbumRuntime>(props());
  return {};
}

}  // namespace velkor::render

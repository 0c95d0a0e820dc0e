/*
 * Chooses the suitcase or album view by the kind read from the spec and hands its own props on;
 * kind None draws nothing.
 */
#include "render/runtime_dispatch.h"

#include "model/spec_record.h"
#include "render/album_runtime.h"
#include "render/suitcase_runtime.h"

namespace velkor::render {

ui::Element RuntimeDispatch::render() {
  switch (model::runtime_kind(props().spec)) {
    case model::RuntimeKind::Suitcase: return ui::view<SuitcaseRuntime>(props());
    case model::RuntimeKind::Album: return ui::view<AlbumRuntime>(props());
    case model::RuntimeKind::None: return {};
  }
  return {};
}

}  // namespace velkor::render

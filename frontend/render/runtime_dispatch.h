#pragma once
// Draws a runtime root as the component its spec names: a suitcase when the
// component name contains "suitcase", else an album when it contains "album",
// else nothing.

#include "render/runtime_props.h"
#include "ui/component.h"

namespace velkor::render {

class RuntimeDispatch : public ui::View<RuntimeProps> {
 public:
  ui::Element render() override;
};

}  // namespace velkor::render

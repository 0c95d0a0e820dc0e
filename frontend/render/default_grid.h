#pragma once
// Several inscriptions in a built-in grid over its picture; one id is a plain frame.

#include <string>
#include <vector>

#include "render/grid_spec.h"
#include "ui/component.h"

namespace velkor::render {

struct DefaultGridProps {
  std::vector<std::string> ids;  // display order; an empty id leaves its slot empty
  double size = 0;
};

class DefaultGrid : public ui::View<DefaultGridProps> {
 public:
  ui::Element render() override;
};

}  // namespace velkor::render

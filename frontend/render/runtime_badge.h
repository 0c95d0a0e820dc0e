#pragma once
// The small corner badge that names the kind of object on show ("Runtime · Album").

#include <string>

#include "ui/component.h"

namespace velkor::render {

struct RuntimeBadgeProps {
  std::string label;
};

class RuntimeBadge : public ui::View<RuntimeBadgeProps> {
 public:
  ui::Element render() override;
};

}  // namespace velkor::render

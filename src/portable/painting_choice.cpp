#include "portable/painting_choice.h"

#include <algorithm>

namespace velkor {

bool paint_on_cpu(const PaintingFacts& facts) {
  if (facts.chosen_in_environment) return false;
  // A card node alone is the display's; GPU painting needs a render node.
  return std::none_of(facts.usable_devices.begin(), facts.usable_devices.end(),
                      [](const std::string& name) { return name.starts_with("renderD"); });
}

}  // namespace velkor

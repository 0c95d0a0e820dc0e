#pragma once
// The shell's side slot: the info panel, in its scroll region, describing the
// inscription of the info record.

#include <functional>
#include <optional>

#include "model/info_record.h"
#include "ui/element.h"

namespace velkor::shell {

// `number_shown` learns the inscription number of what the panel describes.
ui::Element info_slot(const model::InfoRecord& record, std::function<void(std::optional<double>)> number_shown);

}  // namespace velkor::shell

#pragma once
// The red box in which the viewer's views show a failure message.

#include <string>

#include "ui/element.h"

namespace velkor::viewer {

ui::Element error_box(std::string class_name, std::string message);

}  // namespace velkor::viewer

#pragma once
// CSS lengths written with JavaScript's shortest number form, as a script would write them.

#include <string>

namespace velkor::js {

std::string px(double value);
std::string percent(double value);

}  // namespace velkor::js

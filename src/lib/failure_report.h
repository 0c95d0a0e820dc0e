#pragma once
// Where a failure that ends the program is told: the standard error stream, or on a desktop without one, a
// message box.

#include <string_view>

namespace velkor {

// `line` ends with a newline.
void report_failure(std::string_view line);

}  // namespace velkor

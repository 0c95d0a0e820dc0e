#pragma once
// A windowed program has no console of its own: what it prints goes to the file or pipe it was given, or else
// to the console of the program that started it.

#include <string_view>

#include "portable/command_line.h"

namespace velkor::win32 {

// False when nobody reads it: started from Explorer, with no console to attach to.
bool print(OutputStream stream, std::string_view text);

}  // namespace velkor::win32

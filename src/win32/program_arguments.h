#pragma once
// The process's command line as UTF-8 arguments, split by Windows' own rules (CommandLineToArgvW).

#include <string>
#include <vector>

namespace velkor::win32 {

// The program's own name first, as GetCommandLineW gives it.
std::vector<std::string> program_arguments(const wchar_t* command_line);

}  // namespace velkor::win32

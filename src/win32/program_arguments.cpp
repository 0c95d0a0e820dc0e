#include "win32/program_arguments.h"

// windows.h first: the other Windows headers build on it.
#include <windows.h>

#include <shellapi.h>

#include "win32/wide_text.h"

namespace velkor::win32 {

std::vector<std::string> program_arguments(const wchar_t* command_line) {
  int count = 0;
  wchar_t** split = CommandLineToArgvW(command_line, &count);
  std::vector<std::string> arguments;
  if (!split) return arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(utf8_from_wide(split[i]));
  LocalFree(split);
  return arguments;
}

}  // namespace velkor::win32

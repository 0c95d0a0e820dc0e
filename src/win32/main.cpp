/*
 * Turns the Windows command line into the `char*` list that `run` takes; `arguments` owns the
 * characters and outlives the call.
 */
#include <windows.h>

#include <string>
#include <vector>

#include "lib/run.h"
#include "win32/program_arguments.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::vector<std::string> arguments = velkor::win32::program_arguments(GetCommandLineW());
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  return velkor::run(pointers);
}

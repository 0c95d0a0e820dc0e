/*
 * Sets the CPU painting variable when the shared rule asks for it, judging by whether the variable
 * exists already and which graphics devices this process can open.
 */
#include "gtk/painting_mode.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "gtk/g_object_ptr.h"
#include "portable/painting_choice.h"

namespace velkor::gtk {
namespace {

constexpr const char* device_folder = "/dev/dri";

std::vector<std::string> usable_devices() {
  std::vector<std::string> usable;
  GDir* folder = g_dir_open(device_folder, 0, nullptr);
  // A missing or unreadable folder counts as having no devices.
  if (!folder) return usable;
  while (const char* name = g_dir_read_name(folder)) {
    text_ptr path(g_build_filename(device_folder, name, nullptr));
    if (g_access(path.get(), R_OK | W_OK) == 0) usable.emplace_back(name);
  }
  g_dir_close(folder);
  return usable;
}

}  // namespace

void choose_painting_mode() {
  const std::vector<std::string> devices = usable_devices();
  if (paint_on_cpu({g_getenv(cpu_painting_variable) != nullptr, devices})) {
    // FALSE leaves a value that is already in the environment untouched.
    g_setenv(cpu_painting_variable, cpu_painting_value, FALSE);
  }
}

}  // namespace velkor::gtk

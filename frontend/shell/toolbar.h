#pragma once
// The shell's toolbar: the brand, the search field and the action buttons.

#include <functional>

#include "ui/element.h"

namespace velkor::shell {

struct ToolbarState {
  bool has_input = false;
  bool info_shown = true;
  bool maximized = false;  // as the shell believes
};

struct ToolbarActions {
  std::function<void()> reload;
  std::function<void()> save_picture;
  std::function<void()> toggle_info;
  std::function<void()> open_settings;
  std::function<void()> minimize;
  std::function<void()> toggle_maximize;
};

ui::Element toolbar(ui::Element search, ToolbarState state, const ToolbarActions& actions);

}  // namespace velkor::shell

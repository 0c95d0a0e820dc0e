#pragma once
// The document's root view: toolbar (brand, search, window buttons), the
// stage with the current controller, the offset list, the info panel slot and
// the settings dialog. It owns the state its parts share, and each part owns
// its job: the search (ShellSearch), the stage (Stage), the settings
// (ShellSettings); the parts report changes back, and the shell redraws.

#include <optional>
#include <string>

#include "model/info_record.h"
#include "platform/browser_window.h"
#include "platform/host_bridge.h"
#include "shell/api_switch_prompt.h"
#include "shell/shell_search.h"
#include "shell/shell_settings.h"
#include "shell/stage.h"
#include "shell/stage_picture.h"
#include "shell/toolbar.h"
#include "ui/component.h"

namespace velkor::shell {

struct ViewerShellProps {};

class ViewerShell : public ui::View<ViewerShellProps> {
 public:
  void created() override;
  ui::Element render() override;

  // A picture of the drawn stage, saved where the user picks or put on the
  // clipboard; nothing while no input is shown.
  void save_picture();
  void copy_picture();

 private:
  // What the program was started with and what later starts ask for (viewer_shell_launch.cpp).
  void take_launch_requests();
  void launch(const platform::LaunchRequest& request);
  void answer_api_switch(ApiSwitch answer);
  void restore_after_restart(const platform::Restart& restart);

  void take_picture(PictureTarget target);
  void recompute_stage_size();
  void submit();
  // Shows `input` on the stage: a new view of it, or a step back or forward through what was viewed.
  enum class Visit { New, HistoryStep };
  void show(const std::string& input, Visit visit);
  void reload();
  void toggle_info();
  // The host keeps what the stage shows and whether the panel does, for a restart.
  void report_view_state();

  // The document's keys and the mouse's back and forward buttons (viewer_shell_keys.cpp).
  bool handle_key(const platform::KeyPress& press);
  void step_history(std::optional<std::string> input);
  bool step_number(double delta);

  ui::Element render_search();
  // Marks the shell for redraw after `change`; made once, so that the same callback reaches every drawing.
  template <class Change>
  auto then_redraw(Change change) {
    return guarded([this, change = std::move(change)](auto&&... value) {
      change(std::forward<decltype(value)>(value)...);
      invalidate();
    });
  }

  ShellSearch search_;
  ShellSettings settings_;
  std::string active_input_;
  int reload_count_ = 0;
  double stage_size_ = 500;
  std::optional<std::string> restart_notice_;  // shown on the stage until the next input
  StageNodes stage_nodes_;
  model::InfoRecord info_record_;
  std::optional<double> focused_number_;  // of the inscription the info panel describes
  bool info_shown_ = true;
  bool maximized_ = false;
  bool settings_open_ = false;
  bool help_open_ = false;
  bool launch_taken_ = false;                            // the first start's request has arrived
  std::optional<platform::LaunchRequest> asked_launch_;  // a later start's, whose API waits for the user

  // Callbacks made once: the views that compare their props would take a new one as a change.
  model::InfoCallback take_info_record_ = guarded([this](const model::InfoRecord& record) {
    info_record_ = record;
    invalidate();
  });
  // Read when a key asks for it; nothing drawn depends on it.
  std::function<void(std::optional<double>)> take_focused_number_ =
      guarded([this](std::optional<double> number) { focused_number_ = number; });
  ToolbarActions toolbar_actions_;
};

}  // namespace velkor::shell

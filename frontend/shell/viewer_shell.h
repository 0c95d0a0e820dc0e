#pragma once
// The document's root view: toolbar (brand, search, window buttons), the
// stage with the current controller, the offset list, the info panel slot and
// the settings dialog.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/info_record.h"
#include "platform/browser_window.h"
#include "platform/host_bridge.h"
#include "shell/api_switch_prompt.h"
#include "shell/input_history.h"
#include "shell/settings_reports.h"
#include "shell/settings_state.h"
#include "shell/stage.h"
#include "shell/stage_picture.h"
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
  void restore_settings();
  void take_launch_requests();
  void launch(const platform::LaunchRequest& request);
  bool in_use(const std::string& base_url) const;
  void use_run_api(const std::string& base_url);
  void answer_api_switch(ApiSwitch answer);
  void take_picture(PictureTarget target);
  void migrate_token();
  void read_stored_token();
  void recompute_stage_size();
  void submit();
  // Shows `input` on the stage: a new view of it, or a step back or forward through what was viewed.
  enum class Visit { New, HistoryStep };
  void show(const std::string& input, Visit visit);
  void reload();
  void toggle_info();
  // The host keeps what the stage shows and whether the panel does, for a restart.
  void report_view_state();
  void restore_after_restart(const platform::Restart& restart);
  void minimize();
  void toggle_maximize();

  // The document's keys and the mouse's back and forward buttons (viewer_shell_keys.cpp).
  bool handle_key(const platform::KeyPress& press);
  void step_history(std::optional<std::string> input);
  bool step_number(double delta);

  ui::Element render_toolbar();
  ui::Element render_actions();

  std::string search_text_;
  std::string active_input_;
  int reload_count_ = 0;
  bool info_shown_ = true;
  bool maximized_ = false;
  bool settings_open_ = false;
  double stage_size_ = 500;
  model::InfoRecord info_record_;
  InputHistory history_;
  std::vector<std::string> recent_;
  int search_focus_requests_ = 0;
  bool help_open_ = false;
  std::optional<std::string> restart_notice_;  // shown on the stage until the next input
  std::optional<double> focused_number_;       // of the inscription the info panel describes
  SettingsState settings_;
  SettingsReports settings_reports_;         // made once, at start
  std::optional<std::string> saved_origin_;  // of the provider the user saved, which the stored token belongs to
  bool launch_taken_ = false;                // the first start's request has arrived
  std::optional<platform::LaunchRequest> asked_launch_;  // a later start's, whose API waits for the user
  StageNodes stage_nodes_;
  // Made once: the stage compares its props, and a new callback would redraw it.
  model::InfoCallback take_info_record_ = guarded([this](const model::InfoRecord& record) {
    info_record_ = record;
    invalidate();
  });
};

}  // namespace velkor::shell

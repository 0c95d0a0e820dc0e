// What the program was started with, and what later starts ask for: a
// provider for this run (stored nowhere, named by the settings dialog) and an
// input submitted as if typed. The first start's provider is the user's own
// choice; a later start's may come from any program of the session, so the
// user is asked first, and nothing is sent there before the answer.
#include <utility>

#include "services/services.h"
#include "shell/viewer_shell.h"

namespace velkor::shell {

void ViewerShell::take_launch_requests() {
  context<Services>().host.take_launch_requests(guarded([this](platform::LaunchRequest request) { launch(request); }));
}

void ViewerShell::launch(const platform::LaunchRequest& request) {
  if (request.restart) restore_after_restart(*request.restart);
  bool first = !std::exchange(launch_taken_, true);
  bool switches = request.apiBaseUrl && !settings_.in_use(*request.apiBaseUrl);
  if (switches && !first) {
    // One question at a time: an earlier one still open keeps the current API.
    if (asked_launch_) answer_api_switch(ApiSwitch::Keep);
    asked_launch_ = request;
    invalidate();
    return;
  }
  if (switches) settings_.use_run_api(*request.apiBaseUrl);
  if (request.input) {
    search_.set_text(*request.input);
    submit();
  }
  invalidate();
}

// The input goes back into the search field, focused, and is not viewed: the
// user chooses whether to try it again.
void ViewerShell::restore_after_restart(const platform::Restart& restart) {
  restart_notice_ = restart.notice;
  search_.set_text(restart.input.value_or(""));
  search_.ask_focus();
  if (info_shown_ != restart.infoShown) toggle_info();
}

void ViewerShell::answer_api_switch(ApiSwitch answer) {
  if (!asked_launch_) return;
  platform::LaunchRequest request = std::move(*asked_launch_);
  asked_launch_.reset();
  if (answer == ApiSwitch::Use) settings_.use_run_api(*request.apiBaseUrl);
  if (request.input) {
    search_.set_text(*request.input);
    submit();
  } else if (answer == ApiSwitch::Use) {
    reload();
  }
  invalidate();
}

}  // namespace velkor::shell

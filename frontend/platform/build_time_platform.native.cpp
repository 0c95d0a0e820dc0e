/*
 * Answers the host operations on the spot, without a host: each callback runs before the call
 * returns. Window, token-storing and picture operations report one shared failure, while reading a
 * token and asking for launch requests succeed with empty values. The window's console entries go
 * to standard error, and copying text reports false.
 */
#include "platform/build_time_platform.h"

#include <iostream>

namespace velkor::platform::build_time {

namespace {

HostFailure not_at_build_time() { return {"Not available while the page is built"}; }

}  // namespace

void StartHost::minimize(std::function<void(HostResult<Done>)> done) { done(not_at_build_time()); }

void StartHost::is_maximized(std::function<void(HostResult<bool>)> done) { done(not_at_build_time()); }

void StartHost::maximize(std::function<void(HostResult<Done>)> done) { done(not_at_build_time()); }

void StartHost::unmaximize(std::function<void(HostResult<Done>)> done) { done(not_at_build_time()); }

void StartHost::read_token(const TokenQuery&, std::function<void(HostResult<std::optional<std::string>>)> done) {
  // A success that holds no token, which callers can tell apart from a failed read.
  done(std::optional<std::string>());
}

void StartHost::store_token(std::optional<BoundToken>, std::function<void(HostResult<Done>)> done) {
  done(not_at_build_time());
}

// Delivers one default-constructed request and keeps no listener, so no later launch can follow.
void StartHost::take_launch_requests(std::function<void(LaunchRequest)> each) { each(LaunchRequest{}); }

void StartHost::save_stage_picture(ui::Rect, const std::string&,
                                   std::function<void(HostResult<std::optional<std::string>>)> done) {
  done(not_at_build_time());
}

void StartHost::copy_stage_picture(ui::Rect, std::function<void(HostResult<Done>)> done) { done(not_at_build_time()); }

void StartWindow::console_error(const std::string& message, const std::string& failure) {
  std::cerr << "error: " << message << ": " << failure << "\n";
}

void StartWindow::console_warning(const std::string& message) { std::cerr << "warning: " << message << "\n"; }

void StartWindow::copy_text(const std::string&, std::function<void(bool)> done) {
  // Unlike the host operations above, this one accepts an empty callback.
  if (done) done(false);
}

}  // namespace velkor::platform::build_time

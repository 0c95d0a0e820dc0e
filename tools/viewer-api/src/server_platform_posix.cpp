#include <pthread.h>

#include <csignal>
#include <system_error>

#include "server_platform.h"

namespace velkor::viewer_api {
namespace {

sigset_t stop_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

}  // namespace

// Blocked before any thread starts, so every thread inherits the mask and sigwait() is the one place these
// signals arrive.
StopRequest::StopRequest() {
  const sigset_t signals = stop_signals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void StopRequest::wait() {
  const sigset_t signals = stop_signals();
  int received = 0;
  sigwait(&signals, &received);
}

std::filesystem::path program_dir() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::optional<std::tm> utc_calendar(std::time_t time) {
  std::tm parts{};
  if (gmtime_r(&time, &parts) == nullptr) return std::nullopt;
  return parts;
}

}  // namespace velkor::viewer_api

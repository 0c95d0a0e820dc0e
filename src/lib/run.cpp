/*
 * Builds the configuration on a thread with a stack of its own size, then runs the window shell on
 * the calling thread and returns its exit status. A configuration that cannot be built ends with
 * 101; a thread or shell that cannot run ends with 1, and each failure is reported first.
 */
#include "lib/run.h"

#include <optional>
#include <string>

#include "assets/embedded_assets.h"
#include "lib/app_config.h"
#include "lib/failure_report.h"
#include "lib/stack_thread.h"
#include "lib/window_shell.h"

namespace velkor {
namespace {

constexpr std::size_t configuration_stack_bytes = 8 * 1024 * 1024;
constexpr int fatal_status = 1;

#ifdef VELKOR_DEV_SERVER_URL
constexpr std::string_view dev_server_url = VELKOR_DEV_SERVER_URL;
#else
constexpr std::string_view dev_server_url;
#endif

void report(std::string_view message) { report_failure("velkor-utxo-viewer: " + std::string(message) + "\n"); }

int fatal(std::string_view message) {
  report("fatal: " + std::string(message));
  return fatal_status;
}

}  // namespace

int run(std::span<char*> arguments) {
  // Empty until the thread fills it; the capture by reference holds because the call below waits
  // for the thread to end.
  std::optional<ErrorOr<AppConfig>> built;
  Status started = run_on_thread_and_wait(configuration_stack_bytes, [&built] {
    built.emplace(build_configuration({assets::embedded_assets(), embedded_window_icon(), dev_server_url}));
  });
  if (!started) return fatal("cannot start the configuration thread: " + started.error().message);
  // The optional is filled once the thread has run, so this tests the result inside it.
  if (!*built) {
    report("cannot build the configuration: " + built->error().message);
    return configuration_failure_status;
  }

  ErrorOr<int> ran = run_window_shell(built->value(), arguments);
  if (!ran) return fatal(ran.error().message);
  return ran.value();
}

}  // namespace velkor

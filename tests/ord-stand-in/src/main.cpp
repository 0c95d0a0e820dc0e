// velkor-ord-stand-in: ord's documented answers on loopback, until SIGINT or SIGTERM.
//   velkor-ord-stand-in [--port N] [--latency-ms L] [--generated N] [--no-json-api] [--html-for-json]
// Prints "listening 127.0.0.1:PORT", then "generated <outpoint>" with --generated.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "ord_stand_in.h"

using namespace velkor::ord_stand_in;

int main(int argc, char** argv) {
  StandInOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // A flag that needs a value but comes last matches no branch below and ends as an unknown
    // option with exit code 2.
    const bool has_value = i + 1 < argc;
    if (flag == "--port" && has_value) {
      // The increment consumes the value, so the loop does not read it as a flag. Text that is no
      // number becomes 0, which for the port means any free one.
      options.port = std::atoi(argv[++i]);
    } else if (flag == "--latency-ms" && has_value) {
      options.latency = std::chrono::milliseconds(std::atoi(argv[++i]));
    } else if (flag == "--generated" && has_value) {
      options.generated_inscriptions = std::atoi(argv[++i]);
    } else if (flag == "--no-json-api") {
      options.json_api = false;
    } else if (flag == "--html-for-json") {
      options.html_for_json = true;
    } else {
      std::cerr << "velkor-ord-stand-in: unknown option " << flag << "\n";
      return 2;
    }
  }
  // Blocked before the server starts, because new threads inherit the mask. Otherwise a signal
  // could end the process on a worker thread instead of waiting for sigwait.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  auto stand_in = OrdStandIn::start(options);
  if (!stand_in.ok()) {
    std::cerr << "velkor-ord-stand-in: " << stand_in.error().message << "\n";
    return 1;
  }
  // std::endl flushes, so a parent process reading a pipe sees the port at once.
  std::cout << "listening 127.0.0.1:" << stand_in.value()->port() << std::endl;
  if (!stand_in.value()->generated_output().empty()) {
    std::cout << "generated " << stand_in.value()->generated_output() << std::endl;
  }
  int received = 0;
  sigwait(&stop_signals, &received);
  return 0;
}

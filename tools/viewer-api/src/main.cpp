// velkor-viewer-api: the viewer API over fixture inscriptions, on loopback, until SIGINT or SIGTERM.

#include <iostream>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "fixture_listing.h"
#include "fixture_loader.h"
#include "server_platform.h"
#include "viewer_api_server.h"

using namespace velkor::viewer_api;

namespace {

// Loads the fixtures and prints their listing without starting a server.
int list(const ServerOptions& options) {
  auto fixtures = load_fixtures(options.fixtures);
  if (!fixtures.ok()) {
    std::cerr << "velkor-viewer-api: " << fixtures.error().message << "\n";
    return 1;
  }
  std::cout << list_fixtures(fixtures.value());
  return 0;
}

int serve(const ServerOptions& options) {
  // Declared before the server, so it exists while the server starts and is destroyed after it.
  StopRequest stop;
  auto server = ViewerApiServer::start(options);
  if (!server.ok()) {
    std::cerr << "velkor-viewer-api: " << server.error().message << "\n";
    return 1;
  }
  // Scripts read these lines to learn the ports; flush so they never wait on a buffer.
  std::cout << "listening " << options.host << ":" << server.value()->port() << std::endl;
  // This line appears only when there is a static port, so a reader cannot count on two lines.
  if (const auto static_port = server.value()->static_port()) {
    std::cout << "static " << options.host << ":" << *static_port << std::endl;
  }
  // Blocks this thread; once it returns, leaving the function destroys the server.
  stop.wait();
  return 0;
}

}  // namespace

// Exit codes: 0 for success, 1 when loading or starting failed, 2 when the command line was not
// understood.
int main(int argc, char** argv) {
  // Skips the program name. The views point into argv, which lasts as long as the program.
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto command = parse_command_line(arguments);
  if (!command.ok()) {
    std::cerr << "velkor-viewer-api: " << command.error().message << " (--help lists the options)\n";
    return 2;
  }
  switch (command.value().action) {
    case Action::Help: std::cout << usage(); return 0;
    case Action::ListFixtures: return list(command.value().options);
    case Action::Serve: return serve(command.value().options);
  }
  return 2;
}

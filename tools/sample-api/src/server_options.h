#pragma once
// How the sample API is started.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace velkor::sample_api {

// The fixtures folder of the source tree.
std::filesystem::path default_fixtures_dir();

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  std::chrono::milliseconds latency{0};
  // How long a browser may keep a preflight's answer; 0 leaves the header out, so every request asks again.
  std::chrono::seconds preflight_max_age{600};
  std::filesystem::path fixtures = default_fixtures_dir();
  std::optional<std::filesystem::path> static_dir;  // the built document, served on a second origin
  int static_port = 0;
};

}  // namespace velkor::sample_api

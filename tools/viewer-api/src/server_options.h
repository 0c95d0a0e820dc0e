#pragma once
// How the viewer API server is started.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "ord/ord_url.h"

namespace velkor::viewer_api {

// The fixtures folder: the source tree's in a build, the installed one beside the program otherwise.
std::filesystem::path default_fixtures_dir();

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  std::chrono::milliseconds latency{0};
  // How long a browser may keep a preflight's answer; 0 leaves the header out, so every request asks again.
  std::chrono::seconds preflight_max_age{600};
  // Demo mode serves this folder's collection; both modes serve its layout images.
  std::filesystem::path fixtures = default_fixtures_dir();
  // Serves this ord server instead of the demo collection.
  std::optional<OrdUrl> ord;
  // Notes requests for tests to read back at /__requests; off in use, since it would show tokens.
  bool request_log = false;
  std::optional<std::filesystem::path> static_dir;  // the built document, served on a second origin
  int static_port = 0;
};

}  // namespace velkor::viewer_api

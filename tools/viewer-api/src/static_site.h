#pragma once
// The built document served from a folder, on an origin of its own.

#include <filesystem>
#include <memory>

#include "common/error_or.h"

namespace httplib {
class Server;
}

namespace velkor::viewer_api {

// Serves `dir` at "/" (index.html for folders) with the content types a browser insists on,
// application/wasm and text/javascript among them. Nothing is logged, delayed or compressed.
ErrorOr<std::unique_ptr<httplib::Server>> make_static_site(const std::filesystem::path& dir);

}  // namespace velkor::viewer_api

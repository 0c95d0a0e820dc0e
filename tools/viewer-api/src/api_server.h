#pragma once
// The viewer API's HTTP server as both modes share it: CORS and preflights, latency, the optional
// request log, layout images and a JSON 404 for anything unknown. The mode adds its resources.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace httplib {
class Server;
}

namespace velkor::viewer_api {

class RequestLog;

struct ApiServerSetup {
  // Where requests are noted for tests to read back; none leaves the log's routes out.
  RequestLog* log = nullptr;
  // Every answer but the log's own, preflights included, is held back this long.
  std::chrono::milliseconds latency{0};
  // How long preflight answers may be kept.
  std::chrono::seconds preflight_max_age{600};
  // The default grids' pictures come from here, under their folder's address.
  std::filesystem::path layout_images_dir;
};

std::unique_ptr<httplib::Server> make_api_server(const ApiServerSetup& setup,
                                                 const std::function<void(httplib::Server&)>& add_resources);

}  // namespace velkor::viewer_api

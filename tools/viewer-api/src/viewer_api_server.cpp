/*
 * Starts the viewer API in a fixed order: the data source, then the API origin, then the static
 * origin if a folder is given. A step that fails ends the start with its error, and what was
 * already built is destroyed with the object.
 */
#include "viewer_api_server.h"

#include <httplib.h>

#include <utility>

#include "api_routes.h"
#include "api_server.h"
#include "common/api_paths.h"
#include "fixture_loader.h"
#include "ord/ord_routes.h"
#include "recursive_routes.h"
#include "static_site.h"

namespace velkor::viewer_api {
namespace {

// The fixtures keep the layout images where their addresses say.
std::filesystem::path layout_images_dir(const std::filesystem::path& fixtures) {
  // relative_path() drops the leading slash; joining an absolute path would discard the fixtures
  // folder and keep only the right-hand side.
  return (fixtures / std::filesystem::path(api_paths::layout_images).relative_path()).make_preferred();
}

}  // namespace

ErrorOr<std::unique_ptr<ViewerApiServer>> ViewerApiServer::start(const ServerOptions& options) {
  // The constructor is private, which rules out make_unique. The object lives on the heap, so
  // references to its members stay valid when the pointer is returned.
  std::unique_ptr<ViewerApiServer> server(new ViewerApiServer());
  if (options.ord) {
    server->ord_ = std::make_unique<OrdGateway>(OrdClient(*options.ord));
  } else {
    server->fixtures_ = TRY(load_fixtures(options.fixtures));
  }
  const ApiServerSetup setup{.log = options.request_log ? &server->log_ : nullptr,
                             .latency = options.latency,
                             .preflight_max_age = options.preflight_max_age,
                             .layout_images_dir = layout_images_dir(options.fixtures)};
  // Captures the object itself, not the local pointer, which is gone after start returns. Exactly
  // one of ord_ and fixtures_ is set by now, so testing ord_ settles the mode.
  const auto add_resources = [&server = *server](httplib::Server& http) {
    if (server.ord_) {
      add_ord_routes(http, *server.ord_);
      return;
    }
    add_api_routes(http, *server.fixtures_);
    add_recursive_routes(http, *server.fixtures_);
  };
  server->api_ = TRY(ListeningServer::start(make_api_server(setup, add_resources), options.host, options.port));
  if (options.static_dir) {
    auto site = TRY(make_static_site(*options.static_dir));
    server->site_ = TRY(ListeningServer::start(std::move(site), options.host, options.static_port));
  }
  return server;
}

std::optional<int> ViewerApiServer::static_port() const {
  if (!site_) return std::nullopt;
  return site_->port();
}

}  // namespace velkor::viewer_api

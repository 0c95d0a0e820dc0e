#pragma once
// The running viewer API: the demo collection or an ord server behind it, the optional request log,
// the API origin and the optional static origin.

#include <memory>
#include <optional>

#include "common/error_or.h"
#include "fixture_set.h"
#include "listening_server.h"
#include "ord/ord_gateway.h"
#include "request_log.h"
#include "server_options.h"

namespace velkor::viewer_api {

class ViewerApiServer {
 public:
  // Loads the fixtures (in demo mode) and starts answering; stops when destroyed.
  static ErrorOr<std::unique_ptr<ViewerApiServer>> start(const ServerOptions& options);
  ViewerApiServer(const ViewerApiServer&) = delete;
  ViewerApiServer& operator=(const ViewerApiServer&) = delete;

  int port() const { return api_->port(); }
  std::optional<int> static_port() const;

 private:
  ViewerApiServer() = default;

  // Declared before the servers, whose handlers use them, so they are destroyed after them.
  std::optional<FixtureSet> fixtures_;
  std::unique_ptr<OrdGateway> ord_;
  RequestLog log_;
  std::unique_ptr<ListeningServer> api_;
  std::unique_ptr<ListeningServer> site_;
};

}  // namespace velkor::viewer_api

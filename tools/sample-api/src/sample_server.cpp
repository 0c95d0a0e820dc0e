/*
 * Starts the sample API from its options: fixtures first, then the API's server, then the static
 * site if a folder was given. A failure at any step returns its error, and whatever had already
 * started stops as the half-built object is destroyed.
 */
#include "sample_server.h"

#include <httplib.h>

#include <utility>

#include "api_server.h"
#include "fixture_loader.h"
#include "static_site.h"

namespace velkor::sample_api {

ErrorOr<std::unique_ptr<SampleServer>> SampleServer::start(const ServerOptions& options) {
  // Loaded before the server is allocated: an early return from inside `new` would leak the allocation.
  auto fixtures = TRY(load_fixtures(options.fixtures));
  std::unique_ptr<SampleServer> sample(new SampleServer(std::move(fixtures)));
  // The handlers keep references to fixtures_ and log_, so the server is made only once both sit
  // at their final address on the heap.
  sample->api_ = TRY(ListeningServer::start(
      make_api_server(sample->fixtures_, sample->log_, options.fixtures, options.latency, options.preflight_max_age),
      options.host, options.port));
  if (options.static_dir) {
    auto site = TRY(make_static_site(*options.static_dir));
    sample->site_ = TRY(ListeningServer::start(std::move(site), options.host, options.static_port));
  }
  return sample;
}

std::optional<int> SampleServer::static_port() const {
  if (!site_) return std::nullopt;
  return site_->port();
}

}  // namespace velkor::sample_api

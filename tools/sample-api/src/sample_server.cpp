#include "sample_server.h"

#include <httplib.h>

#include "api_server.h"
#include "fixture_loader.h"
#include "static_site.h"

namespace velkor::sample_api {

Outcome<std::unique_ptr<SampleServer>> SampleServer::start(const ServerOptions& options) {
  auto fixtures = load_fixtures(options.fixtures);
  if (!fixtures.ok()) return Failure{fixtures.error()};
  std::unique_ptr<SampleServer> sample(new SampleServer(std::move(fixtures.value())));

  auto api = ListeningServer::start(
      make_api_server(sample->fixtures_, sample->log_, options.fixtures, options.latency, options.preflight_max_age),
      options.host, options.port);
  if (!api.ok()) return Failure{api.error()};
  sample->api_ = std::move(api.value());

  if (options.static_dir) {
    auto site = make_static_site(*options.static_dir);
    if (!site.ok()) return Failure{site.error()};
    auto listening = ListeningServer::start(std::move(site.value()), options.host, options.static_port);
    if (!listening.ok()) return Failure{listening.error()};
    sample->site_ = std::move(listening.value());
  }
  return sample;
}

std::optional<int> SampleServer::static_port() const {
  if (!site_) return std::nullopt;
  return site_->port();
}

}  // namespace velkor::sample_api

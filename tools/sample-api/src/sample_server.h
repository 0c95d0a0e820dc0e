#pragma once
// The running sample API: its fixtures, request log, API origin and optional static origin.

#include <memory>
#include <optional>

#include "common/error_or.h"
#include "fixture_set.h"
#include "listening_server.h"
#include "request_log.h"
#include "server_options.h"

namespace velkor::sample_api {

class SampleServer {
 public:
  // Loads the fixtures and starts answering; stops when destroyed.
  static ErrorOr<std::unique_ptr<SampleServer>> start(const ServerOptions& options);
  SampleServer(const SampleServer&) = delete;
  SampleServer& operator=(const SampleServer&) = delete;

  int port() const { return api_->port(); }
  std::optional<int> static_port() const;

 private:
  explicit SampleServer(FixtureSet fixtures) : fixtures_(std::move(fixtures)) {}

  // Declared before the servers, whose handlers use them, so they are destroyed after them.
  FixtureSet fixtures_;
  RequestLog log_;
  std::unique_ptr<ListeningServer> api_;
  std::unique_ptr<ListeningServer> site_;
};

}  // namespace velkor::sample_api

#pragma once
// The sample API's HTTP server: resources, CORS, the request log, layout images and latency.

#include <chrono>
#include <filesystem>
#include <memory>

namespace httplib {
class Server;
}

namespace velkor::sample_api {

class FixtureSet;
class RequestLog;

// Every answer but the log's own, preflights included, is logged and held back by `latency`;
// preflight answers may be kept for `preflight_max_age`; `fixtures` and `log`
// must outlive the server. Layout images come from <fixtures_dir>/products.
std::unique_ptr<httplib::Server> make_api_server(const FixtureSet& fixtures, RequestLog& log,
                                                 const std::filesystem::path& fixtures_dir,
                                                 std::chrono::milliseconds latency,
                                                 std::chrono::seconds preflight_max_age);

}  // namespace velkor::sample_api

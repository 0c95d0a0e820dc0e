#pragma once
// A stand-in for an ord server on loopback: its JSON API (with "Accept: application/json" exactly), its recursive
// /r/ endpoints, content (brotli-stored content refused with 406 unless the request lists br) and previews.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "common/error_or.h"
#include "stand_in_fixtures.h"

namespace httplib {
class Server;
}

namespace velkor::ord_stand_in {

struct StandInOptions {
  std::filesystem::path fixtures = default_fixtures_dir();
  int port = 0;
  std::chrono::milliseconds latency{0};  // every answer, without serialising concurrent ones
  bool json_api = true;                  // off: JSON requests get 406, as `ord server` without its JSON API
  bool html_for_json = false;            // answers HTML where JSON is asked: a broken or wrong server
  int generated_inscriptions = 0;        // an extra output holding this many inscriptions
};

class OrdStandIn {
 public:
  static ErrorOr<std::unique_ptr<OrdStandIn>> start(StandInOptions options);
  ~OrdStandIn();
  OrdStandIn(const OrdStandIn&) = delete;
  OrdStandIn& operator=(const OrdStandIn&) = delete;

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::string& generated_output() const { return generated_output_; }

  // Every request so far: {"method", "path", "accept", "acceptEncoding", "body"}.
  nlohmann::json requests() const;
  // Bytes of content written to clients so far, for a reader that should stop early.
  std::size_t content_bytes_sent() const { return content_bytes_sent_; }

 private:
  OrdStandIn() = default;
  void add_routes();
  void note(const std::string& method, const std::string& path, const std::string& accept,
            const std::string& accept_encoding, const std::string& body);

  StandInOptions options_;
  StandInFixtures fixtures_;
  std::string generated_output_;
  mutable std::mutex mutex_;
  nlohmann::json requests_ = nlohmann::json::array();
  std::atomic<std::size_t> content_bytes_sent_{0};
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace velkor::ord_stand_in

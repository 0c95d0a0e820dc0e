#pragma once
// A transport whose requests wait until the test completes them, in any order.

#include <string>
#include <vector>

#include "platform/http_transport.h"

namespace velkor::testkit {

class ScriptedTransport final : public platform::HttpTransport {
 public:
  struct Pending {
    platform::HttpRequest request;
    platform::HttpCallback done;
    bool completed = false;
  };

  void send(platform::HttpRequest request, platform::HttpCallback done) override;

  // Every request sent so far, completed or not, in order.
  const std::vector<Pending>& requests() const { return requests_; }
  std::vector<std::string> urls() const;
  std::size_t open_count() const;
  // The index of the first open request whose URL contains `part`; throws when none.
  std::size_t open_request(std::string_view part) const;

  void respond(std::size_t index, int status, std::string body, platform::Headers headers = {});
  void respond(std::string_view url_part, int status, std::string body, platform::Headers headers = {});
  void fail(std::size_t index, std::string description);
  void fail(std::string_view url_part, std::string description);
  // A table's answer: `status` with `body`, or for status 0 a transport failure that `body` describes.
  void answer(std::size_t index, int status, std::string body);
  // The connection's protocol that every later answer reports (none by default).
  void set_protocol(std::string protocol) { protocol_ = std::move(protocol); }

 private:
  std::vector<Pending> requests_;
  std::string protocol_;
};

}  // namespace velkor::testkit

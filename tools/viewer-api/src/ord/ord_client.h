#pragma once
// Requests to the one ord server the viewer API serves. Each call has a deadline, so a slow or silent
// ord never holds an answer past it; every failure names the server.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/error_or.h"
#include "ord_url.h"

namespace velkor::viewer_api {

using Deadline = std::chrono::steady_clock::time_point;

struct OrdReply {
  int status = 0;
  std::string content_type;
  std::string body;  // decoded: brotli and gzip arrive readable
  std::vector<std::pair<std::string, std::string>> headers;
  // False when reading stopped at the caller's limit before ord's body ended.
  bool complete = true;

  std::string header(const std::string& name) const;
};

class OrdClient {
 public:
  explicit OrdClient(OrdUrl url) : url_(std::move(url)) {}

  // GET with "Accept: application/json", exactly as ord wants it for its JSON API.
  ErrorOr<OrdReply> get_json(const std::string& path, Deadline deadline) const;
  // POST of a JSON body, answered in JSON.
  ErrorOr<OrdReply> post_json(const std::string& path, const std::string& body, Deadline deadline) const;
  // GET of anything else (content, previews, recursive records), reading at most `limit` bytes of the
  // decoded body when one is given.
  ErrorOr<OrdReply> get(const std::string& path, std::optional<std::size_t> limit, Deadline deadline) const;

  const OrdUrl& url() const { return url_; }
  // Whether this build's HTTP client speaks TLS (the Windows build does not).
  static bool reaches_https();
  // "The ord server at <url> does not answer."
  Error silent() const;

 private:
  ErrorOr<OrdReply> send(const std::string& method, const std::string& path,
                         std::vector<std::pair<std::string, std::string>> headers, const std::string& body,
                         std::optional<std::size_t> limit, Deadline deadline) const;

  OrdUrl url_;
};

}  // namespace velkor::viewer_api

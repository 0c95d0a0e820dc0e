#pragma once
// Sends one HTTP request and completes later with the response or a transport failure.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/error_or.h"

namespace velkor::platform {

using Headers = std::vector<std::pair<std::string, std::string>>;

enum class CacheMode { Default, NoStore };

struct HttpRequest {
  std::string url;
  Headers headers;
  CacheMode cache = CacheMode::Default;
};

struct HttpResponse {
  int status = 0;
  Headers headers;
  std::string body;
  std::string protocol;  // of the connection that carried the answer: "h2", "h3", "http/1.1", or empty

  bool ok() const { return status >= 200 && status <= 299; }
};

struct TransportFailure {
  std::string description;  // may be empty
};

using HttpResult = ErrorOr<HttpResponse, TransportFailure>;
using HttpCallback = std::function<void(HttpResult)>;

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Always GET: the viewer API is read-only.
  virtual void send(HttpRequest request, HttpCallback done) = 0;
};

// Case-insensitive header lookup; empty when absent.
std::string header_value(const Headers& headers, std::string_view name);

}  // namespace velkor::platform

#pragma once
// The host's own HTTP stack, as the relay uses it: one GET request, completed later on the main loop with the
// answer or a failure (libsoup on Linux, WinHTTP on Windows).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/error_or.h"

namespace velkor {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct OutgoingRequest {
  std::string url;
  HttpHeaders headers;
};

struct IncomingResponse {
  int status = 0;
  HttpHeaders headers;
  std::string body;      // decoded of any content encoding
  std::string protocol;  // "h2", "h3", "http/1.1", or empty when unknown
};

struct HttpFailure {
  std::string description;
};

using HttpClientResult = ErrorOr<IncomingResponse, HttpFailure>;

class HttpClient {
 public:
  using Done = std::function<void(HttpClientResult)>;

  virtual ~HttpClient() = default;
  // `done` is called once, never after the client is gone.
  virtual void get(OutgoingRequest request, Done done) = 0;
};

}  // namespace velkor

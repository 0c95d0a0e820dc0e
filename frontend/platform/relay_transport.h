#pragma once
// API requests sent through the desktop host's relay on the app's own origin: the web view sends them without a
// preflight, and the host adds the token bound to the API's origin.

#include <functional>
#include <optional>
#include <string>

#include "platform/http_transport.h"

namespace velkor::platform {

class RelayTransport {
 public:
  // `transport` sends to the app's origin, `app_origin` (as the document's location gives it); it must outlive
  // the relay.
  RelayTransport(HttpTransport& transport, std::string app_origin)
      : transport_(transport), app_origin_(std::move(app_origin)) {}

  // Completes with the API's answer or a transport failure, or with none when the relay does not serve the
  // request: then nothing reached the API.
  void send(HttpRequest request, std::function<void(std::optional<HttpResult>)> done);

 private:
  HttpTransport& transport_;
  std::string app_origin_;
};

}  // namespace velkor::platform

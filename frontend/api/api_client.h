#pragma once
// The one way the document reaches the viewer API: it owns the settings,
// builds every address, adds the bearer token and sends the request.

#include <functional>
#include <string>
#include <string_view>

#include "api/api_settings.h"
#include "platform/host_bridge.h"
#include "platform/http_transport.h"

namespace velkor::api {

struct RequestOptions {
  platform::CacheMode cache = platform::CacheMode::Default;
  platform::Headers headers;
};

using ApiResult = platform::HttpResult;
using ApiCallback = std::function<void(ApiResult)>;

class ApiClient {
 public:
  ApiClient(platform::HttpTransport& transport, platform::HostBridge& host, ApiDefaults defaults);

  const ApiDefaults& defaults() const { return defaults_; }

  ApiSettings getSettings() const { return settings_; }
  void updateSettings(const SettingsUpdate& fields);
  // The token to send, or an empty text; asks the host when the settings hold none.
  void bearerToken(std::function<void(std::string)> done) const;
  std::string routePath(std::string_view path) const;
  std::string apiUrl(std::string_view path) const;
  void apiRequest(std::string_view path, RequestOptions options, ApiCallback done) const;

 private:
  platform::HttpTransport& transport_;
  platform::HostBridge& host_;
  ApiDefaults defaults_;
  ApiSettings settings_;
};

}  // namespace velkor::api

#pragma once
// The one way the document reaches the viewer API: it owns the settings,
// builds every address, adds the bearer token and sends the request. A token
// goes only to the provider it belongs to: one given with the settings to the
// origin of the base URL it came with, a stored one to the origin the host
// keeps it for; and over http:// only to this machine. In the window, a
// request that may carry a token goes through the host's relay, which adds
// the stored token itself: the document then neither reads it nor waits for a
// preflight.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "api/api_settings.h"
#include "platform/host_bridge.h"
#include "platform/http_transport.h"
#include "platform/relay_transport.h"

namespace velkor::api {

struct RequestOptions {
  platform::CacheMode cache = platform::CacheMode::Default;
  platform::Headers headers;
};

using ApiResult = platform::HttpResult;
using ApiCallback = std::function<void(ApiResult)>;

class ApiClient {
 public:
  // `relay`, when given, is tried first while the host is reachable; the client then hears from `host` when
  // its stored tokens change, so both must outlive it.
  ApiClient(platform::HttpTransport& transport, platform::HostBridge& host, ApiDefaults defaults,
            platform::RelayTransport* relay = nullptr);

  const ApiDefaults& defaults() const { return defaults_; }

  ApiSettings getSettings() const { return settings_; }
  void updateSettings(const SettingsUpdate& fields);
  // The base URL now in use is the provider the user saved (at start, and on
  // Save): a stored token kept without a provider by earlier versions is
  // bound to it when first read.
  void mark_saved_provider();
  // The token to send to `url`, or an empty text; asks the host when the
  // settings hold none for its origin.
  void bearerToken(std::string_view url, std::function<void(std::string)> done) const;
  std::string routePath(std::string_view path) const;
  std::string apiUrl(std::string_view path) const;
  void apiRequest(std::string_view path, RequestOptions options, ApiCallback done) const;

 private:
  // The settings' own token when it belongs to `origin`, else empty.
  std::string own_token(const std::optional<std::string>& origin) const;
  void send_direct(platform::HttpRequest request, ApiCallback done) const;
  // The settings or the host's stored tokens changed: every origin may be served by the relay again.
  void forget_relay_refusals();

  platform::HttpTransport& transport_;
  platform::HostBridge& host_;
  platform::RelayTransport* relay_;
  ApiDefaults defaults_;
  ApiSettings settings_;
  std::optional<std::string> token_origin_;  // of the base URL the settings' token came with
  std::optional<std::string> saved_origin_;
  // Origins the relay said it does not serve (the host holds no token for them), so that their requests skip it
  // until the settings or the host's tokens change, or the host hands out a token for them.
  mutable std::set<std::string, std::less<>> relay_refused_;
  // How many times the refusals were forgotten.
  std::size_t refusals_forgotten_ = 0;
};

}  // namespace velkor::api

#include "api/api_client.h"

#include <algorithm>

#include "api/token_origin.h"
#include "common/api_paths.h"
#include "core/js_value.h"

namespace velkor::api {

namespace {

bool is_absolute(std::string_view path) { return path.starts_with("http://") || path.starts_with("https://"); }

}  // namespace

ApiClient::ApiClient(platform::HttpTransport& transport, platform::HostBridge& host, ApiDefaults defaults)
    : transport_(transport), host_(host), defaults_(std::move(defaults)) {
  settings_.baseUrl = defaults_.baseUrl;
}

void ApiClient::updateSettings(const SettingsUpdate& fields) {
  if (fields.provider) settings_.provider = *fields.provider;
  if (fields.baseUrl) settings_.baseUrl = *fields.baseUrl;
  if (fields.token) {
    settings_.token = *fields.token;
    token_origin_ = web_origin(settings_.baseUrl);
  }
}

void ApiClient::mark_saved_provider() { saved_origin_ = web_origin(settings_.baseUrl); }

void ApiClient::bearerToken(std::string_view url, std::function<void(std::string)> done) const {
  std::optional<std::string> origin = web_origin(url);
  if (!origin || !token_may_travel_to(*origin)) {
    done(std::string());
    return;
  }
  std::string own = js::trim(settings_.token);
  if (!own.empty() && origin == token_origin_) {
    done(std::move(own));
    return;
  }
  platform::TokenQuery query{*origin, origin == saved_origin_};
  host_.read_token(query, [done = std::move(done)](platform::HostResult<std::optional<std::string>> result) {
    done(result && result.value() ? js::trim(*result.value()) : std::string());
  });
}

std::string ApiClient::routePath(std::string_view path) const {
  if (is_absolute(path)) return std::string(path);
  std::string rooted = path.starts_with('/') ? std::string(path) : "/" + std::string(path);
  if (settings_.provider != provider_velkor || !api_paths::is_routed(rooted)) return rooted;
  return api_paths::routed_form(rooted);
}

std::string ApiClient::apiUrl(std::string_view path) const {
  std::string routed = routePath(path);
  if (is_absolute(routed)) return routed;
  std::string_view base = settings_.baseUrl;
  while (base.ends_with('/')) base.remove_suffix(1);
  return std::string(base) + routed;
}

void ApiClient::apiRequest(std::string_view path, RequestOptions options, ApiCallback done) const {
  platform::HttpRequest request{apiUrl(path), std::move(options.headers), options.cache};
  std::string url = request.url;
  bearerToken(url, [this, request = std::move(request), done = std::move(done)](std::string token) mutable {
    if (!token.empty()) {
      auto& headers = request.headers;
      headers.erase(std::remove_if(headers.begin(), headers.end(),
                                   [](const auto& h) { return js::lower(h.first) == "authorization"; }),
                    headers.end());
      headers.emplace_back("Authorization", "Bearer " + token);
    }
    transport_.send(std::move(request), std::move(done));
  });
}

}  // namespace velkor::api

/*
 * Turns a path into a request and picks its way out: through the relay, or directly with a bearer
 * token from the settings or the host. apiRequest tries the relay first and falls back to
 * send_direct when the relay gives no answer, noting the origin in relay_refused_ so that later
 * requests go direct at once. Tokens are matched by web_origin, so an address without such an
 * origin is sent with none. The callbacks capture `this`, so the client must outlive its pending
 * requests.
 */
#include "api/api_client.h"

#include "api/token_origin.h"
#include "common/api_paths.h"
#include "core/js_value.h"

namespace velkor::api {

namespace {

bool is_absolute(std::string_view path) { return path.starts_with("http://") || path.starts_with("https://"); }

// Replaces any `Authorization` the caller gave.
void set_bearer(platform::Headers& headers, const std::string& token) {
  // Header names compare in any letter case, so "AUTHORIZATION" goes too and the request never
  // carries two of them.
  std::erase_if(headers, [](const auto& h) { return js::lower(h.first) == "authorization"; });
  headers.emplace_back("Authorization", "Bearer " + token);
}

}  // namespace

ApiClient::ApiClient(platform::HttpTransport& transport, platform::HostBridge& host, ApiDefaults defaults,
                     platform::RelayTransport* relay)
    : transport_(transport), host_(host), relay_(relay), defaults_(std::move(defaults)) {
  settings_.baseUrl = defaults_.baseUrl;
  if (relay_) host_.watch_tokens([this] { forget_relay_refusals(); });
}

void ApiClient::forget_relay_refusals() {
  relay_refused_.clear();
  // Lets a relay callback still in flight see that the set was cleared after its request left.
  ++refusals_forgotten_;
}

void ApiClient::updateSettings(const SettingsUpdate& fields) {
  forget_relay_refusals();
  if (fields.provider) settings_.provider = *fields.provider;
  if (fields.baseUrl) settings_.baseUrl = *fields.baseUrl;
  if (fields.token) {
    // The base URL is merged before this, so a token given with a new one is bound to the new
    // origin. A later change of the base URL alone keeps token_origin_, and own_token then
    // withholds the token from the new origin.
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
  std::string own = own_token(origin);
  if (!own.empty()) {
    done(std::move(own));
    return;
  }
  platform::TokenQuery query{*origin, origin == saved_origin_};
  host_.read_token(
      query, [this, origin = *origin, done = std::move(done)](platform::HostResult<std::optional<std::string>> result) {
        // A failed read, no stored token and a blank one all end as an empty text, which
        // send_direct sends without the header.
        std::string token = result && result.value() ? js::trim(*result.value()) : std::string();
        // A token kept by earlier versions is bound to its origin on this read: the relay serves it from now on.
        if (!token.empty()) relay_refused_.erase(origin);
        done(std::move(token));
      });
}

std::string ApiClient::own_token(const std::optional<std::string>& origin) const {
  std::string own = js::trim(settings_.token);
  // Two absent origins would compare equal, hence the test of `origin` first.
  return origin && origin == token_origin_ ? own : std::string();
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
  std::optional<std::string> origin = web_origin(request.url);
  if (!relay_ || !host_.reachable() || !origin || !token_may_travel_to(*origin) || relay_refused_.contains(*origin)) {
    send_direct(std::move(request), std::move(done));
    return;
  }
  // The relay gets a copy, because the fallback needs the request as it was before the settings'
  // token was added.
  platform::HttpRequest relayed = request;
  if (std::string own = own_token(origin); !own.empty()) set_bearer(relayed.headers, own);
  // The relay serves only an API the host holds a token for: any other goes as it always did.
  relay_->send(std::move(relayed), [this, origin = *origin, since = refusals_forgotten_, request = std::move(request),
                                    done = std::move(done)](std::optional<platform::HttpResult> answer) mutable {
    // A transport error inside `answer` still counts as an answer and goes to the caller; only an
    // empty one leads to the direct way.
    if (answer) return done(std::move(*answer));
    // A refusal sent before the settings or the host's tokens last changed says nothing of them now.
    if (since == refusals_forgotten_) relay_refused_.insert(std::move(origin));
    send_direct(std::move(request), std::move(done));
  });
}

void ApiClient::send_direct(platform::HttpRequest request, ApiCallback done) const {
  std::string url = request.url;
  bearerToken(url, [this, request = std::move(request), done = std::move(done)](std::string token) mutable {
    if (!token.empty()) set_bearer(request.headers, token);
    transport_.send(std::move(request), std::move(done));
  });
}

}  // namespace velkor::api

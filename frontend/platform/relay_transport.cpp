#include "platform/relay_transport.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "common/api_relay.h"

namespace velkor::platform {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<HttpResult> received(HttpResult result) {
  if (!result) return result;
  HttpResponse response = std::move(result).value();
  std::string outcome = header_value(response.headers, api_relay::outcome_header);
  if (outcome == api_relay::refused) return std::nullopt;
  if (outcome == api_relay::failed) return HttpResult(TransportFailure{std::move(response.body)});
  response.protocol = header_value(response.headers, api_relay::protocol_header);
  std::erase_if(response.headers, [](const auto& h) { return same_name(h.first, api_relay::protocol_header); });
  return HttpResult(std::move(response));
}

}  // namespace

void RelayTransport::send(HttpRequest request, std::function<void(std::optional<HttpResult>)> done) {
  std::optional<std::string> path = api_relay::relay_path(request.url);
  if (!path) {
    done(std::nullopt);
    return;
  }
  request.url = app_origin_ + *path;
  request.headers.emplace_back(api_relay::request_header, request.cache == CacheMode::NoStore
                                                              ? api_relay::cache_no_store
                                                              : api_relay::cache_default);
  // The relay's answers are never the web view's to keep: the host applies the cache mode.
  request.cache = CacheMode::NoStore;
  transport_.send(std::move(request),
                  [done = std::move(done)](HttpResult result) { done(received(std::move(result))); });
}

}  // namespace velkor::platform

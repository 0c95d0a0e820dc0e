/*
 * Sends an API request to the relay's path on the app's origin and turns the relay's answer back
 * into an API result. send() rewrites the address, headers and cache mode, and received() reads
 * the outcome header to tell a refusal, a relayed failure and a real answer apart.
 */
#include "platform/relay_transport.h"

#include <utility>

#include "common/api_relay.h"
#include "common/ascii_case.h"

namespace velkor::platform {
namespace {

std::optional<HttpResult> received(HttpResult result) {
  if (!result) return result;
  HttpResponse response = std::move(result).value();
  std::string outcome = header_value(response.headers, api_relay::outcome_header);
  if (outcome == api_relay::refused) return std::nullopt;
  if (outcome == api_relay::failed) return HttpResult(TransportFailure{std::move(response.body)});
  response.protocol = header_value(response.headers, api_relay::protocol_header);
  // This header carries the relay's own note, so once its value is in response.protocol it is
  // removed from what the caller sees.
  std::erase_if(response.headers, [](const auto& h) { return same_ascii_name(h.first, api_relay::protocol_header); });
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
  // The mode must go into the header before request.cache is overwritten below, or every request
  // would ask the host for no-store.
  request.headers.emplace_back(api_relay::request_header, request.cache == CacheMode::NoStore
                                                              ? api_relay::cache_no_store
                                                              : api_relay::cache_default);
  // The relay's answers are never the web view's to keep: the host applies the cache mode.
  request.cache = CacheMode::NoStore;
  transport_.send(std::move(request),
                  [done = std::move(done)](HttpResult result) { done(received(std::move(result))); });
}

}  // namespace velkor::platform

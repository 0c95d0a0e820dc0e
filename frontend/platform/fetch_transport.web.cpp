/*
 * Runs HTTP requests through a JavaScript function. send files the callback under a new id and
 * passes that id along; velkorFetchDone or velkorFetchFailed brings it back, and complete hands
 * the response or failure to the callback.
 */
#include <emscripten/bind.h>

#include "platform/browser_services.h"

namespace velkor::platform {

using emscripten::val;

namespace {

// Strings come in as JS values (see dispatch_event in browser_dom.web.cpp).
void fetch_done(int id, int status, val pairs, val body, val protocol) {
  Headers headers;
  int length = pairs["length"].as<int>();
  // Names and values alternate in one flat array: length 4 gives pairs at 0 and 2, and an odd last
  // element is skipped.
  for (int i = 0; i + 1 < length; i += 2) {
    headers.emplace_back(pairs[i].as<std::string>(), pairs[i + 1].as<std::string>());
  }
  FetchTransport::instance().complete(
      id, HttpResponse{status, std::move(headers), body.as<std::string>(), protocol.as<std::string>()});
}

void fetch_failed(int id, val description) {
  FetchTransport::instance().complete(id, TransportFailure{description.as<std::string>()});
}

}  // namespace

EMSCRIPTEN_BINDINGS(velkor_fetch) {
  emscripten::function("velkorFetchDone", &fetch_done);
  emscripten::function("velkorFetchFailed", &fetch_failed);
}

FetchTransport& FetchTransport::instance() {
  static FetchTransport transport;
  return transport;
}

void FetchTransport::send(HttpRequest request, HttpCallback done) {
  int id = next_id_++;
  // Stored before the call below, so the id is known however early the result comes.
  pending_[id] = std::move(done);
  val headers = val::object();
  // Set as object properties, so of two headers with the same name the later value wins.
  for (const auto& [name, value] : request.headers) headers.set(name, value);
  val::module_property("velkorFetch")(id, request.url, headers, request.cache == CacheMode::NoStore);
}

void FetchTransport::complete(int id, HttpResult result) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;  // completed once already
  HttpCallback done = std::move(it->second);
  pending_.erase(it);
  done(std::move(result));
}

}  // namespace velkor::platform

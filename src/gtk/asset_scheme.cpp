/*
 * Answers requests for the app's custom scheme in WebKitGTK. `serve` sends relay addresses to the
 * relay handler, whose answer comes back through `answer_relayed`, and looks up everything else in
 * the asset store, ending in `respond` or `fail`. `register_asset_scheme` hands the shared
 * `AssetServer` to the web context, which keeps it for all requests.
 */
#include "gtk/asset_scheme.h"

#include <gio/gio.h>
#include <libsoup/soup.h>

#include <memory>
#include <string>
#include <vector>

#include "gtk/g_object_ptr.h"
#include "portable/asset_answer.h"

namespace velkor::gtk {
namespace {

struct AssetServer {
  // Held by reference: the store must outlive the web context's registration of the scheme.
  const assets::AssetStore& store;
  Origin origin;
  RelayHandler relay;
};

void fail(WebKitURISchemeRequest* request, GIOErrorEnum code, const std::string& message) {
  error_ptr error(g_error_new_literal(G_IO_ERROR, code, message.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

// A response whose body owns `body`.
template <typename Bytes>
g_object_ptr<WebKitURISchemeResponse> response_of(Bytes body) {
  // The body moves to the heap before its address is taken, because moving a container can move
  // its bytes too, as with a short string stored inside the object.
  auto bytes = std::make_unique<Bytes>(std::move(body));
  gsize size = bytes->size();
  const void* data_start = bytes->data();
  // From here the GBytes owns the body: the free function takes it back into a `unique_ptr`, which
  // deletes it when the last reference to the bytes goes.
  bytes_ptr kept(g_bytes_new_with_free_func(
      data_start, size, [](gpointer owned) { std::unique_ptr<Bytes>(static_cast<Bytes*>(owned)); }, bytes.release()));
  auto stream = adopt(g_memory_input_stream_new_from_bytes(kept.get()));
  return adopt(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
}

// The type goes into a header as well: scripts read it from responses (streaming WebAssembly compilation
// requires "application/wasm" there).
void respond(WebKitURISchemeRequest* request, AssetAnswer answer) {
  auto response = response_of(std::move(answer.body));
  webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
  // Copied because a `string_view` need not end in a null character, which the C call requires.
  std::string content_type(answer.entry->content_type);
  webkit_uri_scheme_response_set_content_type(response.get(), content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers, std::string(name).c_str(), value.c_str());
  }
  // The response takes ownership of `headers`, so they are not freed here.
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void answer_relayed(WebKitURISchemeRequest* request, RelayAnswer answer) {
  auto response = response_of(std::move(answer.body));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
    // WebKit keeps the content type apart from the headers, so it is set in both places. Header
    // names ignore case, hence the comparison: a relayed `content-type` counts as well.
    if (g_ascii_strcasecmp(name.c_str(), "Content-Type") == 0) {
      webkit_uri_scheme_response_set_content_type(response.get(), value.c_str());
    }
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

RelayCall relay_call(WebKitURISchemeRequest* request, const char* uri) {
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  // A null method becomes an empty text, since a `std::string` cannot be built from a null
  // pointer.
  RelayCall call{method ? method : "", uri, {}};
  if (SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request)) {
    soup_message_headers_foreach(
        headers,
        [](const char* name, const char* value, gpointer into) {
          static_cast<HttpHeaders*>(into)->emplace_back(name, value);
        },
        &call.headers);
  }
  return call;
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
  const AssetServer& server = *static_cast<const AssetServer*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (uri && is_relay_address(server.origin, uri)) {
    // The relay may answer after `serve` has returned, so the callback holds its own reference to
    // the request. The shared pointer lets copies of the callback share that one reference, which
    // is released with the last copy.
    server.relay(relay_call(request, uri), [kept = std::shared_ptr<WebKitURISchemeRequest>(
                                                WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), g_object_unref)](
                                               RelayAnswer answer) { answer_relayed(kept.get(), std::move(answer)); });
    return;
  }
  auto answer = answer_asset_request(server.store, server.origin, uri ? uri : "");
  if (!answer) {
    const AssetFailure& failure = answer.error();
    // Only a corrupt asset is reported as invalid data; every other refusal counts as not found.
    fail(request, failure.refusal == AssetRefusal::Corrupt ? G_IO_ERROR_INVALID_DATA : G_IO_ERROR_NOT_FOUND,
         failure.message);
    return;
  }
  respond(request, std::move(answer).value());
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const assets::AssetStore& store, std::string_view scheme,
                           std::string_view host, RelayHandler relay) {
  std::string scheme_name(scheme);
  auto server =
      std::make_unique<AssetServer>(AssetServer{store, Origin{scheme_name, std::string(host)}, std::move(relay)});
  // The context takes over the server through `release` and deletes it with the function given
  // last, so `serve` can rely on its `data` for as long as the scheme is registered.
  webkit_web_context_register_uri_scheme(context, scheme_name.c_str(), serve, server.release(), [](gpointer owned) {
    std::unique_ptr<AssetServer>(static_cast<AssetServer*>(owned));
  });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Registered as secure so that WebKit does not treat the app's pages as insecure content, and as
  // CORS-enabled so that cross-origin requests may address the scheme.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme_name.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme_name.c_str());
}

}  // namespace velkor::gtk

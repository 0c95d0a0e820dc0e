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
  const assets::AssetStore& store;
  Origin origin;
};

void fail(WebKitURISchemeRequest* request, GIOErrorEnum code, const std::string& message) {
  error_ptr error(g_error_new_literal(G_IO_ERROR, code, message.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

// The type goes into a header as well: scripts read it from responses (streaming WebAssembly compilation
// requires "application/wasm" there).
void respond(WebKitURISchemeRequest* request, AssetAnswer answer) {
  auto bytes = std::make_unique<std::vector<unsigned char>>(std::move(answer.body));
  gsize size = bytes->size();
  const unsigned char* data_start = bytes->data();
  bytes_ptr body(g_bytes_new_with_free_func(
      data_start, size,
      [](gpointer owned) {
        std::unique_ptr<std::vector<unsigned char>>(static_cast<std::vector<unsigned char>*>(owned));
      },
      bytes.release()));
  auto stream = adopt(g_memory_input_stream_new_from_bytes(body.get()));
  auto response = adopt(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
  webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
  std::string content_type(answer.entry->content_type);
  webkit_uri_scheme_response_set_content_type(response.get(), content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) {
    soup_message_headers_append(headers, std::string(name).c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
  const AssetServer& server = *static_cast<const AssetServer*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  auto answer = answer_asset_request(server.store, server.origin, uri ? uri : "");
  if (!answer) {
    const AssetFailure& failure = answer.error();
    fail(request, failure.refusal == AssetRefusal::Corrupt ? G_IO_ERROR_INVALID_DATA : G_IO_ERROR_NOT_FOUND,
         failure.message);
    return;
  }
  respond(request, std::move(answer).value());
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const assets::AssetStore& store, std::string_view scheme,
                           std::string_view host) {
  std::string scheme_name(scheme);
  auto server = std::make_unique<AssetServer>(AssetServer{store, Origin{scheme_name, std::string(host)}});
  webkit_web_context_register_uri_scheme(context, scheme_name.c_str(), serve, server.release(), [](gpointer owned) {
    std::unique_ptr<AssetServer>(static_cast<AssetServer*>(owned));
  });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme_name.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme_name.c_str());
}

}  // namespace velkor::gtk

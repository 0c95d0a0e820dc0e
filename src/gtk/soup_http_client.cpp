/*
 * Sends GET requests through one shared libsoup session and turns each result into a response or a
 * failure. get() hands a PendingGet to libsoup, and received() takes it back, frees it and calls
 * `done`. Destroying the client cancels the shared cancellable, after which received() returns
 * without calling `done`.
 */
#include "gtk/soup_http_client.h"

#include <memory>
#include <utility>

namespace velkor::gtk {
namespace {

// A browser's number of HTTP/1.1 connections to one server; HTTP/2 carries every request on one.
constexpr int connections_per_server = 6;

struct PendingGet {
  HttpClient::Done done;
  g_object_ptr<SoupMessage> message;
  g_object_ptr<GCancellable> cancellable;
};

// An unlisted version gives an empty string.
std::string protocol_of(SoupMessage* message) {
  switch (soup_message_get_http_version(message)) {
    case SOUP_HTTP_2_0: return "h2";
    case SOUP_HTTP_1_1: return "http/1.1";
    case SOUP_HTTP_1_0: return "http/1.0";
  }
  return {};
}

HttpHeaders headers_of(SoupMessage* message) {
  HttpHeaders headers;
  // A header sent several times yields one entry per occurrence. The lambda captures nothing, as a
  // C callback requires, and gets the list through `into`.
  soup_message_headers_foreach(
      soup_message_get_response_headers(message),
      [](const char* name, const char* value, gpointer into) {
        static_cast<HttpHeaders*>(into)->emplace_back(name, value);
      },
      &headers);
  return headers;
}

void received(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<PendingGet> call(static_cast<PendingGet*>(data));
  GError* raw_error = nullptr;
  bytes_ptr body(soup_session_send_and_read_finish(SOUP_SESSION(source), result, &raw_error));
  error_ptr error(raw_error);
  // Comes before the error check, so that neither a cancellation nor a late success reaches a
  // caller after the client is gone.
  if (g_cancellable_is_cancelled(call->cancellable.get())) return;
  // Covers transport failures only; a 404 arrives below as a response with its status.
  if (error) {
    call->done(HttpFailure{error->message});
    return;
  }
  gsize size = 0;
  // An empty body may have null data, hence the "" with size 0 below.
  const auto* bytes = static_cast<const char*>(g_bytes_get_data(body.get(), &size));
  SoupMessage* message = call->message.get();
  call->done(IncomingResponse{static_cast<int>(soup_message_get_status(message)), headers_of(message),
                              std::string(bytes ? bytes : "", size), protocol_of(message)});
}

}  // namespace

// At most 6 connections per server and 4 * 6 = 24 overall.
SoupHttpClient::SoupHttpClient()
    : session_(adopt(soup_session_new_with_options("max-conns-per-host", connections_per_server, "max-conns",
                                                   4 * connections_per_server, nullptr))),
      cancellable_(adopt(g_cancellable_new())) {}

SoupHttpClient::~SoupHttpClient() { g_cancellable_cancel(cancellable_.get()); }

void SoupHttpClient::get(OutgoingRequest request, Done done) {
  SoupMessage* raw = soup_message_new(SOUP_METHOD_GET, request.url.c_str());
  // An address that cannot be parsed fails at once: `done` runs before get() returns.
  if (!raw) {
    done(HttpFailure{"Not an address: " + request.url});
    return;
  }
  auto message = adopt(raw);
  SoupMessageHeaders* headers = soup_message_get_request_headers(message.get());
  // Replacing means that of two entries with the same name the last one is sent.
  for (const auto& [name, value] : request.headers) soup_message_headers_replace(headers, name.c_str(), value.c_str());
  // Taken before `message` moves into the call, which keeps the object alive until received() has
  // read it.
  SoupMessage* sent = message.get();
  auto call = std::make_unique<PendingGet>(
      PendingGet{std::move(done), std::move(message), adopt(G_CANCELLABLE(g_object_ref(cancellable_.get())))});
  soup_session_send_and_read_async(session_.get(), sent, G_PRIORITY_DEFAULT, cancellable_.get(), received,
                                   call.release());
}

}  // namespace velkor::gtk

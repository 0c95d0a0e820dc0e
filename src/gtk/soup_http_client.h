#pragma once
// The relay's HTTP stack on Linux: libsoup 3, which WebKitGTK links already. It speaks HTTP/2 where the server
// offers it and keeps as many HTTP/1.1 connections per server as a browser does.

#include <libsoup/soup.h>

#include "gtk/g_object_ptr.h"
#include "portable/http_client.h"

namespace velkor::gtk {

class SoupHttpClient final : public HttpClient {
 public:
  SoupHttpClient();
  // Requests still running are cancelled and never complete.
  ~SoupHttpClient() override;

  SoupHttpClient(const SoupHttpClient&) = delete;
  SoupHttpClient& operator=(const SoupHttpClient&) = delete;

  void get(OutgoingRequest request, Done done) override;

  SoupSession* session() const { return session_.get(); }

 private:
  g_object_ptr<SoupSession> session_;
  g_object_ptr<GCancellable> cancellable_;
};

}  // namespace velkor::gtk

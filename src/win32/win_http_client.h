#pragma once
// The relay's HTTP stack on Windows: WinHTTP, HTTP/2 where the server offers it. Each request runs on a thread
// of its own and completes on the thread that made the client, through its message loop.

#include <windows.h>

#include <memory>

#include "portable/http_client.h"

namespace velkor::win32 {

class WinHttpClient final : public HttpClient {
 public:
  WinHttpClient();
  // Requests still running complete nowhere.
  ~WinHttpClient() override;

  WinHttpClient(const WinHttpClient&) = delete;
  WinHttpClient& operator=(const WinHttpClient&) = delete;

  void get(OutgoingRequest request, Done done) override;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace velkor::win32

// The relay's WinHTTP client against a real HTTP server on this machine's loopback (Winsock, in the test):
// what it sends, what it hands back, and a server that cannot be reached.
#include "win32/win_http_client.h"

// windows.h after winsock2.h, which it would otherwise replace with the older one.
#include <windows.h>
#include <winsock2.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

namespace velkor::win32 {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Pair;

// Answers one connection with `answer` and keeps the request it read.
class OneAnswerServer {
 public:
  explicit OneAnswerServer(std::string answer) : answer_(std::move(answer)) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    int size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~OneAnswerServer() {
    closesocket(listener_);
    thread_.join();
    WSACleanup();
  }

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // What the server read, once the answer is out.
  const std::string& request() const { return request_; }

 private:
  void serve() {
    SOCKET connection = accept(listener_, nullptr, nullptr);
    if (connection == INVALID_SOCKET) return;
    char buffer[4096];
    while (request_.find("\r\n\r\n") == std::string::npos) {
      int read = recv(connection, buffer, sizeof buffer, 0);
      if (read <= 0) break;
      request_.append(buffer, read);
    }
    send(connection, answer_.data(), static_cast<int>(answer_.size()), 0);
    shutdown(connection, SD_SEND);
    closesocket(connection);
  }

  std::string answer_;
  SOCKET listener_ = INVALID_SOCKET;
  int port_ = 0;
  std::string request_;
  std::thread thread_;
};

// Runs the thread's message loop until the client answers, as the window's loop does; a quit that an earlier
// test's window left behind does not end it.
HttpClientResult get(WinHttpClient& client, OutgoingRequest request) {
  std::optional<HttpClientResult> result;
  client.get(std::move(request), [&](HttpClientResult answer) { result = std::move(answer); });
  while (!result) {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      WaitMessage();
    } else if (message.message != WM_QUIT) {
      DispatchMessageW(&message);
    }
  }
  return std::move(*result);
}

TEST(WinHttpClient, SendsTheRequestAsGivenAndHandsBackStatusHeadersAndBody) {
  const std::string body("<p>\0 ranged</p>", 15);
  OneAnswerServer server(
      "HTTP/1.1 206 Partial Content\r\nContent-Type: text/html\r\nContent-Range: bytes 0-14/99\r\n"
      "Content-Length: 15\r\nConnection: close\r\n\r\n" +
      body);
  WinHttpClient client;
  HttpClientResult result = get(client, {server.origin() + "/api/inscription/a%3A0?raw=1",
                                         {{"Range", "bytes=0-131071"}, {"Authorization", "Bearer tok"}}});
  ASSERT_TRUE(result) << result.error().description;
  EXPECT_EQ(result.value().status, 206);
  EXPECT_EQ(result.value().body, body);
  EXPECT_THAT(result.value().headers, Contains(Pair("Content-Type", "text/html")));
  EXPECT_THAT(result.value().headers, Contains(Pair("Content-Range", "bytes 0-14/99")));
  EXPECT_THAT(server.request(), ::testing::StartsWith("GET /api/inscription/a%3A0?raw=1 HTTP/1.1\r\n"));
  EXPECT_THAT(server.request(), HasSubstr("\r\nRange: bytes=0-131071\r\n"));
  EXPECT_THAT(server.request(), HasSubstr("\r\nAuthorization: Bearer tok\r\n"));
}

TEST(WinHttpClient, HandsBackAnAnswerThatIsNotOk) {
  OneAnswerServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 12\r\nConnection: close\r\n\r\n{\"ok\":false}");
  WinHttpClient client;
  HttpClientResult result = get(client, {server.origin() + "/api/viewer/resolve?input=x", {}});
  ASSERT_TRUE(result) << result.error().description;
  EXPECT_EQ(result.value().status, 404);
  EXPECT_EQ(result.value().body, "{\"ok\":false}");
}

TEST(WinHttpClient, FailsWithADescriptionWhereNoServerAnswers) {
  // A port that was just given up: nothing listens there any more.
  std::string unreachable = OneAnswerServer("").origin();
  WinHttpClient client;
  HttpClientResult result = get(client, {unreachable + "/api/viewer/resolve?input=x", {}});
  ASSERT_FALSE(result);
  EXPECT_FALSE(result.error().description.empty());
}

}  // namespace
}  // namespace velkor::win32

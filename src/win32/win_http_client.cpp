/*
 * Performs HTTP GET requests without blocking the caller. Each request runs blocking WinHTTP calls
 * on a detached thread of its own, and its result is posted to a hidden window, whose procedure
 * calls the callback on the thread that created the client. That thread must therefore run a
 * message loop, and must also destroy the client. The session and the window's handle live in a
 * shared block that the threads keep alive; once the client is gone, late answers are dropped and
 * their callbacks are not called.
 */
#include "win32/win_http_client.h"

#include <winhttp.h>

#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "win32/wide_text.h"

namespace velkor::win32 {
namespace {

// Its lParam is a pointer to a Completion that the message owns.
constexpr UINT completed_message = WM_APP + 1;
// A browser's number of HTTP/1.1 connections to one server; HTTP/2 carries every request on one.
constexpr DWORD connections_per_server = 6;

// Closes its handle once, which is why it cannot be copied. In a fetch the request is declared
// after the connection and so closes before it.
struct InternetHandle {
  HINTERNET handle;
  explicit InternetHandle(HINTERNET h) : handle(h) {}
  ~InternetHandle() {
    if (handle) WinHttpCloseHandle(handle);
  }
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  explicit operator bool() const { return handle != nullptr; }
};

// One answer on its way to the client's thread.
struct Completion {
  HttpClient::Done done;
  HttpClientResult result;
};

// Call it directly after the step that failed, since a later Windows call on the thread may
// replace the error code.
HttpFailure last_failure(const char* step) {
  return {std::string(step) + " failed (WinHTTP error " + std::to_string(GetLastError()) + ")"};
}

HttpHeaders parse_headers(std::wstring_view raw) {
  HttpHeaders headers;
  std::string text = utf8_from_wide(raw);
  std::size_t at = text.find("\r\n");  // past the status line
  // `at` stays on the line break before the next line. For "HTTP/1.1 200 OK\r\nA: b\r\n\r\n" it
  // goes from 15 to 21, giving A with the value b, then to 23 for the empty last line, which has
  // no colon and is skipped.
  while (at != std::string::npos && at + 2 < text.size()) {
    std::size_t start = at + 2;
    at = text.find("\r\n", start);
    std::string line = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::size_t value = line.find_first_not_of(' ', colon + 1);
    headers.emplace_back(line.substr(0, colon), value == std::string::npos ? std::string() : line.substr(value));
  }
  return headers;
}

std::string protocol_of(HINTERNET request) {
  DWORD used = 0;
  DWORD size = sizeof used;
  // An empty name means that the protocol could not be found out.
  if (!WinHttpQueryOption(request, WINHTTP_OPTION_HTTP_PROTOCOL_USED, &used, &size)) return {};
  return used & WINHTTP_PROTOCOL_FLAG_HTTP2 ? "h2" : "http/1.1";
}

HttpClientResult fetch(HINTERNET session, const OutgoingRequest& outgoing) {
  std::wstring url = wide_from_utf8(outgoing.url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  // A length of -1 with a null pointer asks for pointers into `url` instead of copies. They have
  // no null at their ends, so the lengths must be used, and `url` must stay unchanged while they
  // are.
  parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) return HttpFailure{"Not an address: " + outgoing.url};
  std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  // The path and the query lie one after the other in the address.
  std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength + parts.dwExtraInfoLength);
  InternetHandle connection(WinHttpConnect(session, host.c_str(), parts.nPort, 0));
  if (!connection) return last_failure("Connecting");
  InternetHandle request(WinHttpOpenRequest(connection.handle, L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                            WINHTTP_DEFAULT_ACCEPT_TYPES,
                                            parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0));
  if (!request) return last_failure("Opening the request");
  // WinHTTP unpacks gzip and deflate itself, so the body read below is already plain.
  DWORD decompression = WINHTTP_DECOMPRESSION_FLAG_ALL;
  WinHttpSetOption(request.handle, WINHTTP_OPTION_DECOMPRESSION, &decompression, sizeof decompression);
  std::wstring lines;
  for (const auto& [name, value] : outgoing.headers) lines += wide_from_utf8(name + ": " + value + "\r\n");
  // The length -1 means that the text ends in a null. A header already on the request is replaced,
  // and one not there is added.
  if (!lines.empty() && !WinHttpAddRequestHeaders(request.handle, lines.c_str(), static_cast<DWORD>(-1),
                                                  WINHTTP_ADDREQ_FLAG_ADD | WINHTTP_ADDREQ_FLAG_REPLACE)) {
    return last_failure("Adding the headers");
  }
  if (!WinHttpSendRequest(request.handle, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
      !WinHttpReceiveResponse(request.handle, nullptr)) {
    return last_failure("Sending the request");
  }
  IncomingResponse response;
  DWORD status = 0;
  DWORD size = sizeof status;
  WinHttpQueryHeaders(request.handle, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                      WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
  response.status = static_cast<int>(status);
  size = 0;
  // With no buffer this call fails on purpose and leaves the bytes needed in `size`: 120 bytes
  // make room for 60 characters.
  WinHttpQueryHeaders(request.handle, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX, nullptr, &size,
                      WINHTTP_NO_HEADER_INDEX);
  std::wstring raw(size / sizeof(wchar_t), L'\0');
  if (WinHttpQueryHeaders(request.handle, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX, raw.data(),
                          &size, WINHTTP_NO_HEADER_INDEX)) {
    // On success `size` no longer counts the closing null, so this cuts it off.
    raw.resize(size / sizeof(wchar_t));
    response.headers = parse_headers(raw);
  }
  for (DWORD available = 0;;) {
    if (!WinHttpQueryDataAvailable(request.handle, &available)) return last_failure("Reading the answer");
    // Zero bytes available marks the end of the body. A failure before that discards what was read
    // and returns only the error.
    if (available == 0) break;
    std::size_t at = response.body.size();
    response.body.resize(at + available);
    DWORD read = 0;
    if (!WinHttpReadData(request.handle, response.body.data() + at, available, &read)) {
      return last_failure("Reading the answer");
    }
    // A read may bring less than was announced: with 100 bytes held, 50 available and 30 read, the
    // body grows to 150 and is cut to 130.
    response.body.resize(at + read);
  }
  response.protocol = protocol_of(request.handle);
  return response;
}

LRESULT CALLBACK completion_window(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != completed_message) return DefWindowProcW(window, message, wparam, lparam);
  // Takes back the ownership that `deliver` released, so the completion is freed after its
  // callback has run.
  std::unique_ptr<Completion> completion(reinterpret_cast<Completion*>(lparam));
  completion->done(std::move(completion->result));
  return 0;
}

HWND create_completion_window() {
  // The class is registered on the first call only; later clients reuse its name.
  static const wchar_t* class_name = [] {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = completion_window;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"VelkorHttpCompletions";
    RegisterClassW(&window_class);
    return window_class.lpszClassName;
  }();
  // A message-only window is never shown and gets no broadcasts, but its messages still need its
  // thread's loop.
  return CreateWindowExW(0, class_name, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

// What the client's threads share with it: the session, and the window its answers go to while it lives.
struct WinHttpClient::Shared {
  // The last argument, 0, opens the session for synchronous use: the calls in `fetch` block their
  // thread until they finish.
  InternetHandle session{WinHttpOpen(L"Velkor UTXO Viewer", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                     WINHTTP_NO_PROXY_BYPASS, 0)};
  std::mutex lock;
  HWND window = nullptr;

  // Hands the answer to the client's thread; dropped when the client is gone.
  void deliver(std::unique_ptr<Completion> completion) {
    // Held across the test and the post, so the client cannot destroy the window between them.
    std::lock_guard held(lock);
    if (window && PostMessageW(window, completed_message, 0, reinterpret_cast<LPARAM>(completion.get()))) {
      // Once posted, the message owns the completion. If there is no window or the post fails, it
      // is freed here, on the request's thread.
      completion.release();
    }
  }
};

WinHttpClient::WinHttpClient() : shared_(std::make_shared<Shared>()) {
  // The window belongs to the constructing thread, which makes that the thread of the callbacks.
  shared_->window = create_completion_window();
  if (!shared_->session) return;
  DWORD protocols = WINHTTP_PROTOCOL_FLAG_HTTP2;
  WinHttpSetOption(shared_->session.handle, WINHTTP_OPTION_ENABLE_HTTP_PROTOCOL, &protocols, sizeof protocols);
  DWORD connections = connections_per_server;
  WinHttpSetOption(shared_->session.handle, WINHTTP_OPTION_MAX_CONNS_PER_SERVER, &connections, sizeof connections);
}

WinHttpClient::~WinHttpClient() {
  std::lock_guard held(shared_->lock);
  // Answers already posted are released without being delivered.
  for (MSG message; PeekMessageW(&message, shared_->window, completed_message, completed_message, PM_REMOVE);) {
    std::unique_ptr<Completion>(reinterpret_cast<Completion*>(message.lParam));
  }
  DestroyWindow(shared_->window);
  // Threads still fetching find null here under the lock and drop their answers.
  shared_->window = nullptr;
}

void WinHttpClient::get(OutgoingRequest request, Done done) {
  if (!shared_->session) {
    // Without a session the callback runs at once, inside this call, and not later from the
    // message loop.
    done(last_failure("Opening WinHTTP"));
    return;
  }
  // The thread holds its own reference to the shared block, so the session stays open for a fetch
  // that outlasts the client.
  std::thread([shared = shared_, request = std::move(request), done = std::move(done)]() mutable {
    HttpClientResult result = fetch(shared->session.handle, request);
    shared->deliver(std::make_unique<Completion>(Completion{std::move(done), std::move(result)}));
  }).detach();
}

}  // namespace velkor::win32

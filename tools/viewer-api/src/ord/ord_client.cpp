/*
 * Sends single HTTP requests to an ord server under a deadline and a size cap. The public calls
 * differ in method, headers, body and limit, while send() does the work: it gathers the body
 * through a receiver that stops at the deadline or the cap, then sorts the outcome into a reply, a
 * silent server or too large an answer. An HTTP error status is still a reply and not an Error, so
 * callers must look at the status themselves.
 */
#include "ord_client.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace velkor::viewer_api {
namespace {

// A JSON record or a piece of content larger than this is not something ord sends: reading stops there.
constexpr std::size_t most_body_bytes = 64 * 1024 * 1024;
constexpr auto longest_connect = std::chrono::seconds(3);

std::chrono::microseconds until(Deadline deadline) {
  return std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
}

void set_timeout(httplib::Client& client, std::chrono::microseconds left) {
  // With ten seconds left, connecting may take three; with one second left, it may take one.
  const auto connect = std::min<std::chrono::microseconds>(left, longest_connect);
  client.set_connection_timeout(connect);
  // This bounds each wait for data, not the whole transfer, which is why the receiver in send()
  // checks the deadline too.
  client.set_read_timeout(left);
  client.set_write_timeout(left);
}

}  // namespace

std::string OrdReply::header(const std::string& name) const {
  const auto same_letters = [](const std::string& a, const std::string& b) {
    // HTTP header names ignore case. The size test comes first because equal() reads as many
    // characters of b as a has, and tolower needs the cast since negative values are undefined for
    // it.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
  };
  for (const auto& [key, value] : headers) {
    if (same_letters(key, name)) return value;
  }
  return {};
}

// Settled at compile time: httplib speaks TLS only when built with OpenSSL support.
bool OrdClient::reaches_https() {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
  return true;
#else
  return false;
#endif
}

Error OrdClient::silent() const { return Error{"The ord server at " + url_.text() + " does not answer."}; }

ErrorOr<OrdReply> OrdClient::get_json(const std::string& path, Deadline deadline) const {
  return send("GET", path, {{"Accept", "application/json"}}, {}, std::nullopt, deadline);
}

ErrorOr<OrdReply> OrdClient::post_json(const std::string& path, const std::string& body, Deadline deadline) const {
  return send("POST", path, {{"Accept", "application/json"}, {"Content-Type", "application/json"}}, body, std::nullopt,
              deadline);
}

ErrorOr<OrdReply> OrdClient::get(const std::string& path, std::optional<std::size_t> limit, Deadline deadline) const {
  // ord refuses brotli-stored content with 406 unless the request lists br; the client decodes it.
  return send("GET", path, {{"Accept-Encoding", "br, gzip"}}, {}, limit, deadline);
}

ErrorOr<OrdReply> OrdClient::send(const std::string& method, const std::string& path,
                                  std::vector<std::pair<std::string, std::string>> headers, const std::string& body,
                                  std::optional<std::size_t> limit, Deadline deadline) const {
  const auto left = until(deadline);
  // No request is made once the deadline has passed, so a zero or negative timeout does not reach
  // the client.
  if (left.count() <= 0) return silent();
  // One client per call: httplib's client serialises its requests, and answers run on many threads.
  httplib::Client client(url_.client_origin());
  set_timeout(client, left);
  client.set_keep_alive(false);
  client.set_follow_location(false);

  OrdReply reply;
  // The caller's limit can lower the cap but not raise it.
  const std::size_t cap = std::min(limit.value_or(most_body_bytes), most_body_bytes);
  bool over_time = false;
  httplib::Request request;
  request.method = method;
  request.path = path;
  for (auto& [name, value] : headers) request.set_header(name, value);
  request.body = body;
  request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
    if (std::chrono::steady_clock::now() > deadline) {
      over_time = true;
      return false;
    }
    // Cannot wrap below zero, as each append is cut to the room left. With a cap of 100 and 80
    // bytes held, a chunk of 30 adds 20 and stops the transfer. A chunk of exactly 20 stops it as
    // well, so a body as long as the cap counts as cut.
    const std::size_t room = cap - reply.body.size();
    reply.body.append(data, std::min(length, room));
    return length < room;
  };
  httplib::Response response;
  httplib::Error error = httplib::Error::Success;
  const bool sent = client.send(request, response, error);
  // Must come before the test for the cap, because running out of time also cancels the transfer.
  if (over_time) return silent();
  // A receiver that returns false makes send() fail with Canceled; a full body shows that the cap
  // was the cause. With a caller's limit this is a success with complete set to false.
  const bool stopped_at_limit = !sent && error == httplib::Error::Canceled && reply.body.size() == cap;
  if (!sent && !stopped_at_limit) return silent();
  // Without a limit of the caller's, the cap only stops a body no ord would send.
  if (stopped_at_limit && !limit) return Error{"The ord server at " + url_.text() + " answers more than it should."};
  reply.complete = !stopped_at_limit;
  reply.status = response.status;
  reply.content_type = response.get_header_value("Content-Type");
  for (const auto& [name, value] : response.headers) reply.headers.emplace_back(name, value);
  return reply;
}

}  // namespace velkor::viewer_api

/*
 * Holds each request a test's code sends until the test settles it by index or by part of its URL.
 * Entries are appended and never removed, so an index stays valid and a finished request still
 * shows in the history. The URL overloads look up an index and hand over to the index ones, which
 * settle a request at most once.
 */
#include "testing/scripted_transport.h"

#include <stdexcept>

namespace velkor::testkit {

void ScriptedTransport::send(platform::HttpRequest request, platform::HttpCallback done) {
  requests_.push_back({std::move(request), std::move(done), false});
}

std::vector<std::string> ScriptedTransport::urls() const {
  std::vector<std::string> out;
  for (const auto& pending : requests_) out.push_back(pending.request.url);
  return out;
}

std::size_t ScriptedTransport::open_count() const {
  std::size_t count = 0;
  for (const auto& pending : requests_) count += pending.completed ? 0 : 1;
  return count;
}

std::size_t ScriptedTransport::open_request(std::string_view part) const {
  for (std::size_t i = 0; i < requests_.size(); ++i) {
    // Open requests only, oldest first: with two sent to one URL, a first respond() by that URL
    // settles the earlier, a second the later.
    if (!requests_[i].completed && requests_[i].request.url.find(part) != std::string::npos) return i;
  }
  throw std::logic_error("no open request for " + std::string(part));
}

void ScriptedTransport::respond(std::size_t index, int status, std::string body, platform::Headers headers) {
  auto& pending = requests_.at(index);
  if (pending.completed) throw std::logic_error("request completed twice");
  // Set before the callback runs, so a lookup by URL from inside it passes over this request.
  pending.completed = true;
  auto done = pending.done;  // the callback may send more requests
  done(platform::HttpResponse{status, std::move(headers), std::move(body), protocol_});
}

void ScriptedTransport::respond(std::string_view url_part, int status, std::string body, platform::Headers headers) {
  respond(open_request(url_part), status, std::move(body), std::move(headers));
}

void ScriptedTransport::fail(std::size_t index, std::string description) {
  auto& pending = requests_.at(index);
  if (pending.completed) throw std::logic_error("request completed twice");
  pending.completed = true;
  auto done = pending.done;
  done(platform::TransportFailure{std::move(description)});
}

void ScriptedTransport::fail(std::string_view url_part, std::string description) {
  fail(open_request(url_part), std::move(description));
}

void ScriptedTransport::answer(std::size_t index, int status, std::string body) {
  if (status == 0) return fail(index, std::move(body));
  respond(index, status, std::move(body));
}

}  // namespace velkor::testkit

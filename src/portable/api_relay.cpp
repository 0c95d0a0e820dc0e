#include "portable/api_relay.h"

#include <algorithm>
#include <utility>

namespace velkor {
namespace {

std::string trim_spaces(std::string_view text) {
  auto space = [](unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// A token that would end its header line early is never sent.
bool fits_a_header(std::string_view token) {
  return !token.empty() &&
         std::none_of(token.begin(), token.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

bool carries_token(const HttpHeaders& headers) {
  return std::any_of(headers.begin(), headers.end(), [](const auto& h) { return h.first == "Authorization"; });
}

}  // namespace

void ApiRelay::handle(const RelayCall& call, Answer answer) {
  auto plan = plan_relay(app_origin_, call);
  if (!plan) {
    answer(refused_answer());
    return;
  }
  TokenQuery query{plan.value().origin, false};
  tokens_.read(query, [this, plan = std::move(plan).value(),
                       answer = std::move(answer)](ErrorOr<std::optional<std::string>> kept) mutable {
    std::string token = kept && kept.value() ? trim_spaces(*kept.value()) : std::string();
    if (!fits_a_header(token)) {
      answer(refused_answer());
      return;
    }
    // A token the document gives is the one it chose for this API, and wins over the stored one.
    if (!carries_token(plan.headers)) plan.headers.emplace_back("Authorization", "Bearer " + token);
    http_.get({std::move(plan.url), std::move(plan.headers)}, [answer = std::move(answer)](HttpClientResult result) {
      answer(result ? passed_answer(std::move(result).value()) : failed_answer(std::move(result).error().description));
    });
  });
}

}  // namespace velkor

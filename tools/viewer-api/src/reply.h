#pragma once
// A canned HTTP answer: what a fixture says one resource returns.

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace httplib {
struct Response;
}

namespace velkor::viewer_api {

using Json = nlohmann::json;

struct Reply {
  int status = 200;
  std::string content_type;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  // Held back on top of the server's latency, to make one answer slow.
  std::chrono::milliseconds delay{0};
};

inline constexpr std::string_view json_type = "application/json";
inline constexpr std::string_view html_type = "text/html; charset=utf-8";

// A JSON body; texts that are not valid UTF-8 (from odd request paths) are replaced, never thrown on.
Reply json_reply(int status, const Json& body);

// 404 with {"ok": false, "error": message}, the API's shape for anything it does not know.
Reply not_found_reply(std::string_view message);

// Waits out the reply's own delay, then writes it.
void send_reply(const Reply& reply, httplib::Response& response);

}  // namespace velkor::viewer_api

#include "cors.h"

#include <httplib.h>

namespace velkor::viewer_api {

void add_cors_headers(const httplib::Request& request, httplib::Response& response) {
  const std::string origin = request.get_header_value("Origin");
  response.set_header("Access-Control-Allow-Origin", origin.empty() ? "*" : origin);
  response.set_header("Access-Control-Expose-Headers", "Content-Range");
  // Lets the document read how an answer came (its resource timing's protocol), as the real API does.
  response.set_header("Timing-Allow-Origin", origin.empty() ? "*" : origin);
  response.set_header("Vary", "Origin");
}

void answer_preflight(const httplib::Request& request, httplib::Response& response, std::chrono::seconds max_age) {
  response.status = 204;
  response.set_header("Access-Control-Allow-Methods", "GET, OPTIONS");
  response.set_header("Access-Control-Allow-Headers", "Authorization, Range");
  // A request with a token is preflighted per address; without this every one costs a second round trip.
  if (max_age.count() > 0) response.set_header("Access-Control-Max-Age", std::to_string(max_age.count()));
  // Chromium asks before a page reaches a loopback address; the sample API is meant to be reached.
  if (request.get_header_value("Access-Control-Request-Private-Network") == "true") {
    response.set_header("Access-Control-Allow-Private-Network", "true");
  }
}

}  // namespace velkor::viewer_api

#pragma once
// Cross-origin answers: the document is served from another origin than the API (the app's
// own scheme, or the static site in browser tests), so every answer must admit it.

#include <chrono>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace velkor::viewer_api {

// Echoes the request's Origin (or "*" without one) and exposes Content-Range for ranged reads.
void add_cors_headers(const httplib::Request& request, httplib::Response& response);

// 204 for an OPTIONS preflight: GET with the Authorization and Range headers is allowed, and the
// answer may be kept for `max_age` (0: not at all, the header is left out).
void answer_preflight(const httplib::Request& request, httplib::Response& response, std::chrono::seconds max_age);

}  // namespace velkor::viewer_api

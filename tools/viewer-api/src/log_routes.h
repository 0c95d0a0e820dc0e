#pragma once
// The request log's own endpoints: GET /__requests lists, POST /__requests/clear
// (or DELETE /__requests) empties it.

#include <string>

namespace httplib {
class Server;
}

namespace velkor::viewer_api {

class RequestLog;

// True for the log's own paths, which are neither logged nor delayed.
bool is_log_path(const std::string& path);

void add_log_routes(httplib::Server& server, RequestLog& log);

}  // namespace velkor::viewer_api

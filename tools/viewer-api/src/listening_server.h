#pragma once
// An httplib server bound to a port and answering on its own thread until it is destroyed.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "common/error_or.h"

namespace httplib {
class Server;
}

namespace velkor::viewer_api {

class ListeningServer {
 public:
  // Binds `host:port` (port 0: any free port), gives the server a pool of worker threads and
  // returns once it is accepting connections.
  static ErrorOr<std::unique_ptr<ListeningServer>> start(std::unique_ptr<httplib::Server> server,
                                                         const std::string& host, int port);
  ~ListeningServer();
  ListeningServer(const ListeningServer&) = delete;
  ListeningServer& operator=(const ListeningServer&) = delete;

  int port() const { return port_; }

 private:
  ListeningServer(std::unique_ptr<httplib::Server> server, int port);

  std::unique_ptr<httplib::Server> server_;
  int port_;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace velkor::viewer_api

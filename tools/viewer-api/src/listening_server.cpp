#include "listening_server.h"

#include <httplib.h>

#include <chrono>

namespace velkor::viewer_api {
namespace {

// Answers wait out the configured latency on their worker, so many workers keep slow answers
// from queueing behind each other; a browser keeps several connections per origin open besides.
constexpr std::size_t worker_threads = 64;
// Benchmarks reuse their connections far longer than httplib's default of five requests.
constexpr std::size_t requests_per_connection = 1000;

}  // namespace

ErrorOr<std::unique_ptr<ListeningServer>> ListeningServer::start(std::unique_ptr<httplib::Server> server,
                                                                 const std::string& host, int port) {
  // httplib takes ownership of the queue it is handed.
  server->new_task_queue = [] { return new httplib::ThreadPool(worker_threads); };
  server->set_keep_alive_max_count(requests_per_connection);
  // Without it every answer on a kept-alive connection waits for the client's delayed ACK.
  server->set_tcp_nodelay(true);
  const int bound = port == 0 ? server->bind_to_any_port(host) : (server->bind_to_port(host, port) ? port : -1);
  if (bound < 0) return Error{"cannot listen on " + host + ":" + std::to_string(port)};

  std::unique_ptr<ListeningServer> listening(new ListeningServer(std::move(server), bound));
  // stop() only reaches a server that already runs, so wait for it before handing it out.
  while (!listening->server_->is_running() && !listening->finished_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!listening->server_->is_running()) return Error{"server on " + host + ":" + std::to_string(bound) + " stopped"};
  return listening;
}

ListeningServer::ListeningServer(std::unique_ptr<httplib::Server> server, int port)
    : server_(std::move(server)), port_(port), thread_([this] {
        server_->listen_after_bind();
        finished_ = true;
      }) {}

ListeningServer::~ListeningServer() {
  server_->stop();
  thread_.join();
}

}  // namespace velkor::viewer_api

/*
 * Serves ord's routes from fixtures held in memory, on a loopback HTTP server with its own
 * listening thread. start loads the fixtures, binds the port and registers the routes before it
 * begins to listen. Each request first passes a common handler that logs it, applies the
 * configured delay and failure modes and adjusts its headers; only then does a route look up its
 * record. Handlers run on several worker threads and share the fixtures and the request log, which
 * is guarded by a mutex.
 */
#include "ord_stand_in.h"

#include <httplib.h>

#include <algorithm>

namespace velkor::ord_stand_in {
namespace {

using Json = nlohmann::json;

// The most one call of the content provider writes.
constexpr std::size_t chunk = 64 * 1024;
// A header name used only inside the server: the pre-routing handler stores the client's
// Accept-Encoding under it for the content route.
constexpr const char* listed_encodings = "Stand-In-Listed-Encodings";
constexpr const char* content_policy = "default-src 'self' 'unsafe-eval' 'unsafe-inline' data: blob:";

// Compares the whole header, so a list that merely includes application/json does not count.
bool wants_json(const httplib::Request& request) { return request.get_header_value("Accept") == "application/json"; }

void text(httplib::Response& response, int status, const std::string& body) {
  response.status = status;
  response.set_content(body, "text/plain; charset=utf-8");
}

// Reshapes a stored record into the answer of the recursive endpoint. The id and number must be
// present; the other fields have defaults. The output is the satpoint without its last part, so
// "ab:0:5" gives "ab:0", and an empty satpoint gives an empty output.
Json recursive_record(const Json& record) {
  const std::string satpoint = record.value("satpoint", "");
  return {{"charms", record.value("charms", Json::array())},
          {"content_type", record.value("content_type", Json())},
          {"content_length", record.value("content_length", Json())},
          {"delegate", nullptr},
          {"fee", record.value("fee", 0)},
          {"height", record.value("height", 0)},
          {"id", record["id"]},
          {"number", record["number"]},
          {"output", satpoint.substr(0, satpoint.rfind(':'))},
          {"sat", record.value("sat", Json())},
          {"satpoint", satpoint},
          {"timestamp", record.value("timestamp", 0)},
          {"value", record.value("value", Json())},
          {"address", record.value("address", Json())}};
}

}  // namespace

// Returns a server that already accepts connections, or the error of the step that failed. On
// failure the half-built object is destroyed, which its destructor allows for.
ErrorOr<std::unique_ptr<OrdStandIn>> OrdStandIn::start(StandInOptions options) {
  std::unique_ptr<OrdStandIn> stand_in(new OrdStandIn());
  stand_in->fixtures_ = TRY(load_stand_in_fixtures(options.fixtures));
  if (options.generated_inscriptions > 0) {
    stand_in->generated_output_ = add_generated_output(stand_in->fixtures_, options.generated_inscriptions, 7);
  }
  stand_in->options_ = std::move(options);
  stand_in->server_ = std::make_unique<httplib::Server>();
  // A delayed request sleeps on its worker, so a large pool lets many delays overlap instead of
  // queueing behind each other.
  stand_in->server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
  stand_in->add_routes();
  const int port = stand_in->options_.port;
  // Port 0 takes any free port and learns its number from the bind. A fixed port yields only
  // success or failure, which is mapped to the same -1.
  stand_in->port_ = port == 0 ? stand_in->server_->bind_to_any_port("127.0.0.1")
                              : (stand_in->server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (stand_in->port_ < 0) return Error{"cannot listen on port " + std::to_string(port)};
  // The thread holds a plain pointer to the server, which is valid because the destructor joins
  // the thread before the server goes. The wait that follows matters for shutdown too: stop has no
  // effect on a server that is not running yet.
  stand_in->thread_ = std::thread([server = stand_in->server_.get()] { server->listen_after_bind(); });
  while (!stand_in->server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return stand_in;
}

OrdStandIn::~OrdStandIn() {
  // Stopping makes the listening call return, without which the join would wait forever. Both
  // checks cover a start that failed early.
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

Json OrdStandIn::requests() const {
  // The log is copied under the lock, so the caller can read it while workers go on adding
  // entries.
  std::lock_guard lock(mutex_);
  return requests_;
}

void OrdStandIn::note(const std::string& method, const std::string& path, const std::string& accept,
                      const std::string& accept_encoding, const std::string& body) {
  std::lock_guard lock(mutex_);
  requests_.push_back(
      {{"method", method}, {"path", path}, {"accept", accept}, {"acceptEncoding", accept_encoding}, {"body", body}});
}

void OrdStandIn::add_routes() {
  httplib::Server& server = *server_;
  server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    // Answered before the logging and the delay, so reading the log neither adds to it nor waits.
    if (request.path == "/__stand-in/requests") {
      response.set_content(requests().dump(), "application/json");
      return httplib::Server::HandlerResponse::Handled;
    }
    // Logged before the sleep, so a delayed request is already visible, and before the headers
    // change below, so the log shows what the client really sent.
    note(request.method, request.path, request.get_header_value("Accept"), request.get_header_value("Accept-Encoding"),
         request.body);
    if (options_.latency.count() > 0) std::this_thread::sleep_for(options_.latency);
    // Comes before the HTML answer, so the refusal wins when both modes are set.
    if (wants_json(request) && !options_.json_api) {
      text(response, 406, "JSON API disabled");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (wants_json(request) && options_.html_for_json) {
      response.set_content("<!doctype html><title>Maintenance</title><p>Back soon.", "text/html; charset=utf-8");
      return httplib::Server::HandlerResponse::Handled;
    }
    // Bodies go out as stored: httplib would compress them for a client that lists an encoding. The content
    // route still reads what was listed.
    auto& headers = const_cast<httplib::Request&>(request).headers;
    // The copy must precede the erase. The cast is needed because the handler is handed a const
    // request.
    headers.emplace(listed_encodings, request.get_header_value("Accept-Encoding"));
    headers.erase("Accept-Encoding");
    return httplib::Server::HandlerResponse::Unhandled;
  });

  // Finds a record by id, or else by inscription number through a scan of all records. Numbers are
  // compared as JSON text, so "12" finds number 12 but "012" does not. The result points into the
  // fixtures and is null when nothing matches.
  const auto record_by_query = [this](const std::string& query) -> const Json* {
    if (const auto found = fixtures_.inscriptions.find(query); found != fixtures_.inscriptions.end()) {
      return &found->second;
    }
    for (const auto& [id, record] : fixtures_.inscriptions) {
      if (record["number"].dump() == query) return &record;
    }
    return nullptr;
  };

  // The lookup is captured by copy, because the local lambda is gone once add_routes returns.
  server.Get("/inscription/([^/]+)", [record_by_query](const httplib::Request& request, httplib::Response& response) {
    const Json* record = record_by_query(request.matches[1].str());
    if (!record) return text(response, 404, "inscription " + request.matches[1].str() + " not found");
    if (!wants_json(request)) {
      response.set_content("<!doctype html><title>Inscription</title>", "text/html; charset=utf-8");
      return;
    }
    response.set_content(record->dump(), "application/json");
  });

  server.Post("/inscriptions", [this](const httplib::Request& request, httplib::Response& response) {
    // Exceptions are off, so malformed JSON yields a discarded value, which is no array and gets
    // the 400.
    const Json ids = Json::parse(request.body, nullptr, false);
    if (!ids.is_array()) return text(response, 400, "expected a list of inscription ids");
    Json records = Json::array();
    // Records follow the order of the request, and a repeated id is answered repeatedly. One
    // unknown id, or one that is no string, fails the whole request.
    for (const Json& id : ids) {
      const auto found =
          id.is_string() ? fixtures_.inscriptions.find(id.get<std::string>()) : fixtures_.inscriptions.end();
      if (found == fixtures_.inscriptions.end()) return text(response, 404, "inscription " + id.dump() + " not found");
      records.push_back(found->second);
    }
    response.set_content(records.dump(), "application/json");
  });

  server.Get("/output/([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
    const auto found = fixtures_.outputs.find(request.matches[1].str());
    if (found == fixtures_.outputs.end()) return text(response, 404, "output not found");
    response.set_content(found->second.dump(), "application/json");
  });

  server.Get("/r/inscription/([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
    const auto found = fixtures_.inscriptions.find(request.matches[1].str());
    if (found == fixtures_.inscriptions.end()) return text(response, 404, "inscription not found");
    response.set_content(recursive_record(found->second).dump(), "application/json");
  });

  server.Get("/r/utxo/([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
    const auto found = fixtures_.outputs.find(request.matches[1].str());
    if (found == fixtures_.outputs.end()) return text(response, 404, "output not found");
    const Json& output = found->second;
    // The inscriptions and value must be in the stored output; the other two fields have defaults.
    response.set_content(Json{{"inscriptions", output["inscriptions"]},
                              {"runes", output.value("runes", Json::object())},
                              {"sat_ranges", output.value("sat_ranges", Json())},
                              {"value", output["value"]}}
                             .dump(),
                         "application/json");
  });

  server.Get("/r/children/([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
    const auto found = fixtures_.inscriptions.find(request.matches[1].str());
    if (found == fixtures_.inscriptions.end()) return text(response, 404, "inscription not found");
    // All children go out at once, hence page 0 with no more to come.
    response.set_content(
        Json{{"ids", found->second.value("children", Json::array())}, {"more", false}, {"page", 0}}.dump(),
        "application/json");
  });

  server.Get("/content/([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string id = request.matches[1].str();
    const auto content = fixtures_.contents.find(id);
    const auto record = fixtures_.inscriptions.find(id);
    if (content == fixtures_.contents.end() || record == fixtures_.inscriptions.end()) {
      return text(response, 404, "inscription not found");
    }
    const std::string encodings = request.get_header_value(listed_encodings);
    if (content->second.brotli) {
      // A brotli body is sent as stored, never decoded, so a client that does not list "br" is
      // refused.
      if (encodings.find("br") == std::string::npos)
        return text(response, 406, "inscription content is brotli-encoded");
      response.set_header("Content-Encoding", "br");
    }
    response.set_header("Content-Security-Policy", content_policy);
    // The provider runs after this handler has returned, so it points at the bytes in the fixtures
    // rather than at a local copy. They must stay in place until the answer is sent.
    const std::string* bytes = &content->second.bytes;
    response.set_content_provider(bytes->size(), record->second.value("content_type", "application/octet-stream"),
                                  [this, bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                    // The provider is called again with a higher offset until the
                                    // body is complete: 150000 bytes go out as 65536, 65536 and
                                    // 18928. Bytes are counted only after a successful write, and
                                    // a failed one ends the transfer.
                                    const std::size_t size = std::min(length, chunk);
                                    if (!sink.write(bytes->data() + offset, size)) return false;
                                    content_bytes_sent_ += size;
                                    return true;
                                  });
  });

  server.Get("/preview/([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string id = request.matches[1].str();
    const auto record = fixtures_.inscriptions.find(id);
    if (record == fixtures_.inscriptions.end()) return text(response, 404, "inscription not found");
    const std::string type = record->second.value("content_type", "");
    response.set_header("Content-Security-Policy", content_policy);
    // A prefix test, so a type with a charset parameter matches too. Other types get a page that
    // loads the content route as an image.
    if (type.starts_with("text/html")) {
      response.set_content(fixtures_.contents[id].bytes, type);
      return;
    }
    response.set_content(
        "<!doctype html><html><head><link rel=stylesheet href=/static/preview-image.css></head>"
        "<body><img src=/content/" +
            id + "></body></html>",
        "text/html; charset=utf-8");
  });

  server.Get("/static/preview-image.css", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(
        "html,body{margin:0;height:100%}img{width:100%;height:100%;object-fit:contain;"
        "image-rendering:pixelated}",
        "text/css");
  });
}

}  // namespace velkor::ord_stand_in

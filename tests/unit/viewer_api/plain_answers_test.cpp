// Answers are never compressed, whatever encodings the client accepts: compressing at httplib's
// default Brotli quality costs more per answer than the latencies the benchmarks measure.

#include <string>
#include <utility>
#include <vector>

#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

// One server offers the sample API and a static directory on separate ports. Each target is
// fetched twice, with default headers and with a browser's list of encodings, and the second
// answer must carry no encoding and match the first.
TEST(PlainAnswers, ApiAndStaticSiteSendBodiesUnencodedToABrowserThatAcceptsBrotli) {
  TempFixtures dist;
  // Thousands of repeated characters compress very well, so these bodies would be natural
  // candidates for compression.
  const std::string script = "export const answer = " + std::string(4096, '4') + ";";
  dist.write("index.html", "<!doctype html><title>document</title>" + std::string(4096, ' '));
  dist.write("assets/viewer.js", script);
  auto started = ViewerApiServer::start({.static_dir = dist.dir()});
  ASSERT_TRUE(started.ok()) << started.error().message;
  const auto& server = *started.value();

  struct Case {
    int port;
    std::string target;
  };
  const std::vector<Case> cases = {
      {server.port(), "/api/content-offsets/" + plain_output},
      {server.port(), "/api/inscription/" + plain_id},
      {*server.static_port(), "/"},
      {*server.static_port(), "/assets/viewer.js"},
  };
  const httplib::Headers browser = {{"Accept-Encoding", "gzip, deflate, br, zstd"}};
  for (const auto& [port, target] : cases) {
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    // Otherwise httplib would decode an encoded body itself, and the body comparison below could
    // not notice it.
    client.set_decompress(false);
    const auto plain = client.Get(target);
    const auto accepting = client.Get(target, browser);
    ASSERT_TRUE(plain && accepting) << target;
    EXPECT_FALSE(accepting->has_header("Content-Encoding")) << target;
    EXPECT_EQ(accepting->body, plain->body) << target;
  }
}

}  // namespace
}  // namespace velkor::viewer_api::testing

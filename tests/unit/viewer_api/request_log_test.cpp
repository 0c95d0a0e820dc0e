// The request log that end-to-end tests read to see what the viewer sent.

#include "request_log.h"

#include <httplib.h>

#include <string>

#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

// Sends requests to a running sample server and reads them back as JSON from the server's own log
// address. The counts hold only if reading and clearing the log add no entries. Two tests stand
// apart: one fills a log object directly past its capacity, the other starts a server with default
// options and expects the log address to answer 404.
class RequestLogTest : public SampleApiTest {
 protected:
  void SetUp() override { start(); }

  nlohmann::json logged() { return json_body(get("/__requests")); }
};

TEST_F(RequestLogTest, ListsRequestsInOrderWithTokenAndRange) {
  get("/api/viewer-api/viewer/resolve?input=" + plain_txid + "%3A0", {{"Authorization", "Bearer t0k3n"}});
  get("/api/inscription/" + plain_id + "?raw=1", {{"Range", "bytes=0-131071"}});
  client().Options("/api/viewer-api/content-info/" + plain_id, {{"Origin", "velkor://app"}});

  const auto log = logged();
  ASSERT_EQ(log.size(), 3u) << log.dump();
  // Whole-entry equality also proves that headers the client did not send get no key. The target
  // keeps the query and its encoding, while the path drops the query.
  EXPECT_EQ(log[0], nlohmann::json({{"method", "GET"},
                                    {"target", "/api/viewer-api/viewer/resolve?input=" + plain_txid + "%3A0"},
                                    {"path", "/api/viewer-api/viewer/resolve"},
                                    {"authorization", "Bearer t0k3n"}}));
  EXPECT_EQ(log[1]["range"], "bytes=0-131071");
  EXPECT_FALSE(log[1].contains("authorization"));
  EXPECT_EQ(log[2]["method"], "OPTIONS");
  EXPECT_EQ(log[2]["origin"], "velkor://app");
}

TEST_F(RequestLogTest, ClearsByPostOrDeleteAndNeverLogsItself) {
  get("/api/content-info/" + plain_id);
  const auto cleared = client().Post("/__requests/clear");
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->status, 204);
  EXPECT_EQ(logged(), nlohmann::json::array());

  get("/api/content-info/" + plain_id);
  // One entry, although the log was cleared and read just before.
  EXPECT_EQ(logged().size(), 1u);
  ASSERT_TRUE(client().Delete("/__requests"));
  EXPECT_EQ(logged(), nlohmann::json::array());
}

TEST_F(RequestLogTest, PathsThatAreNotUtf8AreAnsweredAndLogged) {
  // These escapes decode to bytes that cannot occur in UTF-8, and nlohmann's default dump throws
  // on such strings. Both the error body and the log entry must therefore cope with them.
  const auto answer = get("/api/content-info/%FF%FE");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 404);
  EXPECT_TRUE(json_body(answer).is_object());
  const auto log = logged();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]["target"], "/api/content-info/%FF%FE");
}

TEST(RequestLog, KeepsTheLatestEntriesWhenFull) {
  RequestLog log;
  // Five entries too many: "/r0" to "/r4" drop out, which leaves "/r5" in front.
  for (std::size_t i = 0; i < RequestLog::capacity + 5; ++i) {
    httplib::Request request;
    request.method = "GET";
    request.target = "/r" + std::to_string(i);
    log.record(request);
  }
  const auto entries = log.entries();
  ASSERT_EQ(entries.size(), RequestLog::capacity);
  EXPECT_EQ(entries.front()["target"], "/r5");
  EXPECT_EQ(entries.back()["target"], "/r" + std::to_string(RequestLog::capacity + 4));
}

TEST(RequestLogOff, WithoutTheFlagTokensAreNeverKeptNorShown) {
  auto server = ViewerApiServer::start({});
  ASSERT_TRUE(server.ok()) << server.error().message;
  httplib::Client client("127.0.0.1", server.value()->port());
  // Sent first, so that there is a token the log address could reveal.
  ASSERT_TRUE(client.Get("/api/content-info/" + plain_id, {{"Authorization", "Bearer t0k3n"}}));
  const auto listed = client.Get("/__requests");
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->status, 404);
  EXPECT_EQ(listed->body.find("t0k3n"), std::string::npos);
}

}  // namespace
}  // namespace velkor::viewer_api::testing

// Fixture folders: what they may hold, and how a broken one is refused with its file named.

#include "fixture_loader.h"

#include <string>
#include <vector>

#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

// Small fixture folders are written to a temporary place and loaded, and the tests look at the
// FixtureSet or the error message. The accepting tests follow how members become replies, how
// overrides set status, body and delay, how a missing document is filled in from others, and how
// one input can stand for another. The refusing tests want a message that points to the fault. The
// last test shows that a server start reports a loading fault as well.
const std::string id = "cd" + std::string(62, '0') + "i0";

TEST(FixtureLoader, ServesMembersOverridesDocumentsAndAliases) {
  TempFixtures fixtures;
  fixtures.write("inscriptions/" + id + ".json", R"({
    "info": {"head": {"number": 815}},
    "raw": {"file": "files/side.html"},
    "overrides": {"spec": {"status": 502, "body": "<html>bad gateway</html>", "delayMs": 20},
                  "summary": {"status": 500}}})");
  fixtures.write("files/side.html", R"(<meta name="velkor:side" content="back">)");
  // "815" leads to "first", "first" to the id, and the id has its answer in resolve/b.json. The
  // chain points ahead in its own file and into another, so it can be followed only when the
  // inputs of both files are known.
  fixtures.write("resolve/a.json", R"({"815": {"sameAs": "first"}, "first": {"sameAs": ")" + id + R"("}})");
  fixtures.write("resolve/b.json", R"({")" + id + R"(": {"body": {"ok": true, "id": ")" + id + R"("}}})");

  const auto loaded = load_fixtures(fixtures.dir());
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  const FixtureSet& set = loaded.value();

  const Reply* spec = set.find(Resource::ContentSpec, id);
  ASSERT_NE(spec, nullptr);
  EXPECT_EQ(spec->status, 502);
  EXPECT_EQ(spec->body, "<html>bad gateway</html>");
  // The override names no content type; its text body is served as HTML.
  EXPECT_TRUE(spec->content_type.starts_with("text/html"));
  EXPECT_EQ(spec->delay, std::chrono::milliseconds(20));

  const Reply* summary = set.find(Resource::ContentSummary, id);
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->status, 500);
  // An override with a status alone has an empty body, not the document it stands in for.
  EXPECT_EQ(summary->body, "");

  // The raw file keeps its marker; the frame, not given, is generated with the number.
  EXPECT_EQ(set.find(Resource::Raw, id)->body, R"(<meta name="velkor:side" content="back">)");
  const Reply* frame = set.find(Resource::Frame, id);
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame->body.find("#815"), std::string::npos);

  const Reply* by_number = set.find(Resource::Resolve, "815");
  ASSERT_NE(by_number, nullptr);
  EXPECT_EQ(nlohmann::json::parse(by_number->body)["id"], id);
}

TEST(FixtureLoader, RawContentDefaultsToTheFrame) {
  TempFixtures fixtures;
  fixtures.write("inscriptions/" + id + ".json", R"({"frame": "<p>mine</p>"})");
  const auto loaded = load_fixtures(fixtures.dir());
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  // Only a frame is given here, and the raw content takes over its text unchanged.
  EXPECT_EQ(loaded.value().find(Resource::Raw, id)->body, "<p>mine</p>");
}

TEST(FixtureLoader, RefusesBrokenFixturesNamingTheFault) {
  struct Case {
    std::string file;
    std::string contents;
    std::string fault;  // a part of the message
  };
  // Unknown members are refused, not ignored, so a slip like "stauts" cannot quietly turn a
  // failure case into an ordinary reply. "content" supplies both the raw content and the frame,
  // which is why giving it beside either one counts as defined twice; an override beside its own
  // member does too. Two aliases that point at each other end with the same message as an alias to
  // nowhere, so a loop does not hang the loader.
  const std::vector<Case> cases = {
      {"inscriptions/" + id + ".json", "{\"info\": ", "not valid JSON"},
      {"inscriptions/" + id + ".json", "[1, 2]", "must hold an object"},
      {"inscriptions/" + id + ".json", R"({"infos": {}})", "unknown member \"infos\""},
      {"inscriptions/" + id + ".json", R"({"overrides": {"info": {"status": 99}}})", "HTTP status"},
      {"inscriptions/" + id + ".json", R"({"overrides": {"info": {"stauts": 404}}})", "no member \"stauts\""},
      {"inscriptions/" + id + ".json", R"({"overrides": {"info": {"delayMs": -1}}})", "delayMs"},
      {"inscriptions/" + id + ".json", R"({"info": {}, "overrides": {"info": {"status": 404}}})", "defined twice"},
      {"inscriptions/" + id + ".json", R"({"frame": {"file": "../../etc/passwd"}})", "outside the fixtures folder"},
      {"inscriptions/" + id + ".json", R"({"frame": {"file": "files/missing.html"}})", "cannot read"},
      {"inscriptions/" + id + ".json", R"({"frame": {"text": "a", "file": "b"}})", "exactly one"},
      {"inscriptions/" + id + ".json", R"({"frame": 7})", "a document must be"},
      {"inscriptions/" + id + ".json", R"({"content": "<p>a</p>", "raw": "<p>b</p>"})", "defined twice"},
      {"inscriptions/" + id + ".json", R"({"content": "<p>a</p>", "frame": "<p>b</p>"})", "defined twice"},
      {"outputs/abc.json", R"({"output": {}})", "<txid>_<vout>.json"},
      {"resolve/a.json", R"({"x": {"sameAs": "nowhere"}})", "\"nowhere\", which has no answer"},
      {"resolve/a.json", R"({"x": {"sameAs": "y"}, "y": {"sameAs": "x"}})", "which has no answer"},
      {"resolve/a.json", R"({"x": {"sameAs": 5}})", "must be a text"},
      {"resolve/a.json", R"(["x"])", "must map inputs to replies"},
  };
  for (const auto& c : cases) {
    // Each case gets a folder of its own, so the broken file of the round before cannot cause the
    // error.
    TempFixtures fixtures;
    fixtures.write(c.file, c.contents);
    const auto loaded = load_fixtures(fixtures.dir());
    ASSERT_FALSE(loaded.ok()) << c.contents;
    EXPECT_NE(loaded.error().message.find(c.fault), std::string::npos)
        << c.contents << " gave: " << loaded.error().message;
    // Messages about an alias without an answer are let off naming the file; the other faults must
    // name the one they come from.
    if (c.fault.find("no answer") == std::string::npos) {
      EXPECT_NE(loaded.error().message.find(c.file), std::string::npos) << loaded.error().message;
    }
  }
}

TEST(FixtureLoader, RefusesTheSameInputInTwoFiles) {
  TempFixtures fixtures;
  fixtures.write("resolve/a.json", R"({"dup": {"status": 404}})");
  fixtures.write("resolve/b.json", R"({"dup": {"status": 500}})");
  const auto loaded = load_fixtures(fixtures.dir());
  ASSERT_FALSE(loaded.ok());
  // The blame falls on b.json, the later name, so this relies on the files being read in order of
  // name and not in whatever order the file system lists them.
  EXPECT_NE(loaded.error().message.find("resolve/b.json: resolve \"dup\" is defined twice"), std::string::npos)
      << loaded.error().message;
}

TEST(FixtureLoader, RefusesAMissingFolder) {
  const auto loaded = load_fixtures(std::filesystem::path(::testing::TempDir()) / "no-such-fixtures");
  ASSERT_FALSE(loaded.ok());
  EXPECT_NE(loaded.error().message.find("no fixtures folder"), std::string::npos);
}

// Under LeakSanitizer this also checks that a server refused at start leaves nothing behind.
TEST(FixtureLoader, ServerOverAMissingFolderDoesNotStart) {
  // Only the folder is set, and the other options keep their defaults, so the missing folder is
  // what the start fails on.
  const auto started =
      ViewerApiServer::start({.fixtures = std::filesystem::path(::testing::TempDir()) / "no-such-fixtures"});
  ASSERT_FALSE(started.ok());
  // The text is the one load_fixtures gave in the test before, so the reason reaches whoever
  // starts the server.
  EXPECT_NE(started.error().message.find("no fixtures folder"), std::string::npos);
}

}  // namespace
}  // namespace velkor::viewer_api::testing

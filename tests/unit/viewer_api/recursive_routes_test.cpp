// The recursive addresses inscription content uses: /content/<id> with its real type and ranges,
// /r/inscription/<id> derived from the fixtures, /r/children/<id> as the fixture gives it.

#include <string>
#include <vector>

#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

// Three inscriptions under one transaction id are written to a temporary directory, and a server
// is started on it for each test. They differ in how much they state: the first has content info,
// a content file and children, the second only raw text, the third only a number. The tests then
// request the content, record, children and frame addresses and check what is derived, what falls
// back and what is answered with 404.
const std::string txid = "ef" + std::string(62, '1');
const std::string picture = txid + "i0";
const std::string bare_id = txid + "i1";
const std::string stand_in_id = txid + "i2";
const std::string dot = "<svg xmlns=\"http://www.w3.org/2000/svg\"><circle r=\"4\"/></svg>";

class RecursiveRoutesTest : public SampleApiTest {
 protected:
  void SetUp() override {
    // The raw string is closed and reopened wherever an id is spliced in, so the JSON quotes
    // around each id belong to the literals.
    fixtures_.write("inscriptions/" + picture + ".json", R"({
      "info": {"summary": {"postage": 546, "content_type": "image/svg+xml"},
               "head": {"number": 42, "utxo": ")" + txid + R"(:0", "satpoint": ")" +
                                                             txid + R"(:0:0",
                        "height": 870001, "timestamp": "2024-11-19T07:06:40Z"}},
      "content": {"file": "files/dot.svg"},
      "children": {"ids": [")" + bare_id + R"("], "more": false, "page": 0}})");
    fixtures_.write("files/dot.svg", dot);
    // No "info" here, so the record of this inscription has only the text and its type to draw on.
    fixtures_.write("inscriptions/" + bare_id + ".json",
                    R"({"raw": {"text": "plain words", "contentType": "text/plain"}})");
    // Neither content nor raw text, so a frame for it has nothing to embed.
    fixtures_.write("inscriptions/" + stand_in_id + ".json", R"({"info": {"head": {"number": 7}}})");
    start({.fixtures = fixtures_.dir()});
  }

  TempFixtures fixtures_;
};

TEST_F(RecursiveRoutesTest, ContentIsServedWithItsTypeAndHonoursRanges) {
  const auto whole = get("/content/" + picture);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->status, 200);
  EXPECT_EQ(whole->get_header_value("Content-Type"), "image/svg+xml");
  EXPECT_EQ(whole->body, dot);
  EXPECT_EQ(whole->get_header_value("Access-Control-Allow-Origin"), "*");

  // The range is inclusive: bytes 0 to 4 of "plain words" are the five letters of "plain".
  const auto part = get("/content/" + bare_id, {{"Range", "bytes=0-4"}});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->status, 206);
  EXPECT_EQ(part->body, "plain");
  EXPECT_EQ(part->get_header_value("Content-Type"), "text/plain");

  // The content address and the raw read are one resource.
  EXPECT_EQ(get("/api/inscription/" + picture + "?raw=1")->body, whole->body);
}

TEST_F(RecursiveRoutesTest, InscriptionRecordComesFromContentInfoAndContent) {
  const auto record = json_body(get("/r/inscription/" + picture));
  // Compares the whole object, so an extra or missing key fails as well. Names change on the way:
  // "utxo" becomes "output" and "postage" becomes "value", while "content_length" is the size of
  // the file itself.
  EXPECT_EQ(record, nlohmann::json({{"id", picture},
                                    {"number", 42},
                                    {"content_type", "image/svg+xml"},
                                    {"content_length", dot.size()},
                                    {"height", 870001},
                                    {"timestamp", "2024-11-19T07:06:40Z"},
                                    {"output", txid + ":0"},
                                    {"satpoint", txid + ":0:0"},
                                    {"value", 546}}));

  // Without content info: the content's own type and length, nulls for the rest.
  const auto bare = json_body(get("/r/inscription/" + bare_id));
  EXPECT_EQ(bare["content_type"], "text/plain");
  // The length of "plain words", space included.
  EXPECT_EQ(bare["content_length"], 11);
  // The key has to be present and null. Leaving it out would break the rule that indexing a const
  // JSON object needs an existing key.
  EXPECT_TRUE(bare["number"].is_null());
  EXPECT_TRUE(bare["output"].is_null());
}

TEST_F(RecursiveRoutesTest, ChildrenAreListedAsTheFixtureGivesThem) {
  EXPECT_EQ(json_body(get("/r/children/" + picture)),
            nlohmann::json({{"ids", {bare_id}}, {"more", false}, {"page", 0}}));
}

TEST_F(RecursiveRoutesTest, UnknownInscriptionsAnswer404WithAJsonError) {
  // The second inscription exists but its fixture lists no children, which is answered with 404
  // and not with an empty list.
  for (const std::string& target : std::vector<std::string>{"/content/" + txid + "i9", "/r/inscription/" + txid + "i9",
                                                            "/r/children/" + bare_id, "/r/sat/1"}) {
    const auto result = get(target);
    ASSERT_TRUE(result) << target;
    EXPECT_EQ(result->status, 404) << target;
    // The empty default makes a body without "error" fail like one with an empty message.
    EXPECT_FALSE(json_body(result).value("error", "").empty()) << target;
  }
}

TEST_F(RecursiveRoutesTest, ContentGetsAFittedFrameAndAStandInKeepsItsSquare) {
  const auto frame = get("/api/inscription/" + picture + "?viewer=1&embed=1");
  ASSERT_TRUE(frame);
  // The frame refers to the image by its content address instead of carrying the bytes.
  EXPECT_NE(frame->body.find("<img class=\"content\" src=\"/content/" + picture + "\""), std::string::npos);
  EXPECT_NE(frame->body.find("background:transparent"), std::string::npos);
  const auto stand_in = get("/api/inscription/" + stand_in_id + "?viewer=1&embed=1");
  ASSERT_TRUE(stand_in);
  EXPECT_NE(stand_in->body.find("#7"), std::string::npos);
  // With no content in the fixture, a content address in the frame would point at nothing.
  EXPECT_EQ(stand_in->body.find("/content/"), std::string::npos);
}

}  // namespace
}  // namespace velkor::viewer_api::testing

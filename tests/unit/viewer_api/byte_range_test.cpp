// Ranged reads: the raw inscription head asks for its first 131072 bytes.

#include "byte_range.h"

#include <string>
#include <vector>

#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

// Range requests are checked at two levels: apply_range is called directly on a ten-byte reply
// with a table of header values, then a running sample server is asked for ranges over HTTP. One
// range that selects bytes gives 206 with a Content-Range, and one that selects none gives 416. A
// header that is malformed, uses another unit or lists several ranges leaves the 200 reply whole.
// Failed replies stay uncut at both levels.
TEST(ByteRange, CutsOneRangeAndLeavesEverythingElseWhole) {
  struct Case {
    std::string header;
    int status;
    std::string body;
    std::string content_range;  // empty: no header
  };
  // The last position is 9, so an end beyond it is pulled back (0-131071 becomes 0-9) and a suffix
  // longer than the body takes all of it (-30). A start of 10 or a suffix of 0 selects nothing.
  // The twenty-digit start does not fit in 64 bits and counts as unreadable, not as past the end,
  // hence 200 and not 416.
  const std::vector<Case> cases = {
      {"", 200, "0123456789", ""},
      {"bytes=0-4", 206, "01234", "bytes 0-4/10"},
      {"bytes=0-131071", 206, "0123456789", "bytes 0-9/10"},
      {"bytes=7-", 206, "789", "bytes 7-9/10"},
      {"bytes=-3", 206, "789", "bytes 7-9/10"},
      {"bytes=-30", 206, "0123456789", "bytes 0-9/10"},
      {"bytes=9-9", 206, "9", "bytes 9-9/10"},
      {"bytes=10-20", 416, "", "bytes */10"},
      {"bytes=-0", 416, "", "bytes */10"},
      {"bytes=0-1,4-5", 200, "0123456789", ""},
      {"items=0-4", 200, "0123456789", ""},
      {"bytes=5-2", 200, "0123456789", ""},
      {"bytes=a-b", 200, "0123456789", ""},
      {"bytes=-", 200, "0123456789", ""},
      {"bytes=99999999999999999999-", 200, "0123456789", ""},
  };
  for (const auto& c : cases) {
    const Reply reply = apply_range({.content_type = "text/plain", .body = "0123456789"}, c.header);
    EXPECT_EQ(reply.status, c.status) << c.header;
    EXPECT_EQ(reply.body, c.body) << c.header;
    // Stays empty if the header is missing, which is how the table marks a reply without one.
    std::string content_range;
    for (const auto& [name, value] : reply.headers) {
      if (name == "Content-Range") content_range = value;
    }
    EXPECT_EQ(content_range, c.content_range) << c.header;
  }
}

TEST(ByteRange, LeavesFailedRepliesUncut) {
  const Reply reply = apply_range(not_found_reply("No raw."), "bytes=0-3");
  EXPECT_EQ(reply.status, 404);
  EXPECT_EQ(nlohmann::json::parse(reply.body)["error"], "No raw.");
  EXPECT_TRUE(reply.headers.empty());
}

class RangedReadTest : public SampleApiTest {
 protected:
  void SetUp() override { start(); }
};

TEST_F(RangedReadTest, RawContentIsPartialWithRangeAndWholeWithout) {
  const std::string target = "/api/inscription/" + plain_id + "?raw=1";
  const auto whole = get(target);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->status, 200);
  EXPECT_FALSE(whole->has_header("Content-Range"));
  ASSERT_GT(whole->body.size(), 20u);

  const auto head = get(target, {{"Range", "bytes=0-131071"}});
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 206);
  EXPECT_EQ(head->body, whole->body);
  const std::string size = std::to_string(whole->body.size());
  EXPECT_EQ(head->get_header_value("Content-Range"), "bytes 0-" + std::to_string(whole->body.size() - 1) + "/" + size);

  const auto middle = get(target, {{"Range", "bytes=5-14"}});
  ASSERT_TRUE(middle);
  EXPECT_EQ(middle->status, 206);
  // Both ends of a range count, so 5-14 is 10 bytes.
  EXPECT_EQ(middle->body, whole->body.substr(5, 10));
  EXPECT_EQ(middle->get_header_value("Content-Range"), "bytes 5-14/" + size);
  // Reading the value returns just one header, so a repeated one would go unnoticed without this
  // count.
  EXPECT_EQ(middle->get_header_value_count("Content-Range"), 1u);
}

TEST_F(RangedReadTest, ErrorAnswersToRangedReadsStayWhole) {
  const auto result = get("/api/inscription/" + trio_txid + "i9?raw=1", {{"Range", "bytes=0-3"}});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 404);
  EXPECT_FALSE(result->has_header("Content-Range"));
  EXPECT_TRUE(json_body(result).is_object());
}

}  // namespace
}  // namespace velkor::viewer_api::testing

// The frame document of real content: each kind shown the way it is meant to be seen.

#include "content_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor::viewer_api {
namespace {

// The HTML page that content_frame builds from an inscription id and its reply is searched for the
// expected markup, with no server involved. The content type picks the element: images, sound,
// HTML and unknown binary data are loaded from "/content/<id>", while plain text, JSON and
// JavaScript are written into the page itself. Text written there has to be escaped and kept
// short, which the second test checks.
const std::string id = "0a" + std::string(62, 'b') + "i3";

Reply content(std::string type, std::string body = "") {
  return {.content_type = std::move(type), .body = std::move(body)};
}

TEST(ContentFrame, EachKindOfContentIsShownItsOwnWay) {
  const std::string address = "/content/" + id;
  struct Case {
    std::string type;
    std::string shown;
  };
  // With "allow-scripts" alone in its sandbox, framed HTML can run scripts but gets an opaque
  // origin, so it cannot reach into the page around it.
  const std::vector<Case> cases = {
      {"image/png", "<img class=\"content\" src=\"" + address + "\""},
      {"image/svg+xml", "<img class=\"content\" src=\"" + address + "\""},
      {"audio/wav", "<audio class=\"sound\" controls src=\"" + address + "\""},
      {"text/html; charset=utf-8", "<iframe class=\"content\" src=\"" + address + "\" sandbox=\"allow-scripts\""},
      {"application/octet-stream", "<iframe class=\"content\" src=\"" + address + "\""},
      {"text/plain; charset=utf-8", "<pre class=\"text\">words</pre>"},
      {"application/json", "<pre class=\"text\">words</pre>"},
      {"text/javascript", "<pre class=\"text\">words</pre>"},
  };
  for (const auto& c : cases) {
    const std::string frame = content_frame(id, content(c.type, "words"));
    EXPECT_NE(frame.find(c.shown), std::string::npos) << c.type << "\n" << frame;
    EXPECT_NE(frame.find("background:transparent"), std::string::npos) << c.type;
    EXPECT_NE(frame.find("justify-content:center"), std::string::npos) << c.type;
  }
}

TEST(ContentFrame, TextIsEscapedAndALongTextIsCutBetweenCharacters) {
  EXPECT_NE(content_frame(id, content("text/plain", "<b>&\"</b>"))
                .find("<pre class=\"text\">&lt;b&gt;&amp;&quot;&lt;/b&gt;</pre>"),
            std::string::npos);

  // 4095 ASCII bytes, then a two-byte letter across the 4096-byte mark: the letter goes whole.
  const std::string long_text = std::string(4095, 'a') + "\xC3\xA9" + std::string(100, 'z');
  // The letter fills bytes 4095 and 4096, counted from 0, so a cut at 4096 would keep half of it.
  // The text ends after 4095 bytes instead, and the three bytes E2 80 A6, an ellipsis, mark the
  // cut.
  const std::string frame = content_frame(id, content("text/plain", long_text));
  EXPECT_NE(frame.find(std::string(4095, 'a') + "\xE2\x80\xA6</pre>"), std::string::npos);
  EXPECT_EQ(frame.find("zzz"), std::string::npos);
}

}  // namespace
}  // namespace velkor::viewer_api

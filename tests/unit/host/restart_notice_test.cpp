/*
 * Checks how a restart's cause, input and repetition become the sentence shown to the user, and
 * how that sentence travels in the record sent to the document. The sentence carries a cleaned and
 * shortened input between Unicode isolate marks, while the record also carries the input as it was
 * given.
 */
#include "portable/restart_notice.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(RestartNotice, SaysWhatHappenedToWhichInput) {
  struct Case {
    // The braces below give the cause, the input with its flag, and whether this restart closely
    // followed another; the last one adds the second sentence.
    RestartNotice notice;
    const char* expected;
  };
  // The input is named only for Unresponsive and Memory. An Unexpected stop speaks of the view
  // even when an input is present, as do the other causes without one.
  const Case cases[] = {
      {{RestartCause::Unresponsive, {"abc:0", true}, false},
       "The content of \u2068abc:0\u2069 stopped responding and was stopped."},
      {{RestartCause::Memory, {"6412379", true}, false},
       "The content of \u20686412379\u2069 used too much memory and was stopped."},
      {{RestartCause::Unexpected, {"abc:0", true}, false}, "The view stopped unexpectedly and was restarted."},
      {{RestartCause::Unresponsive, {std::nullopt, true}, false}, "The view stopped responding and was restarted."},
      {{RestartCause::Memory, {std::nullopt, true}, false}, "The view used too much memory and was restarted."},
      {{RestartCause::Unexpected, {std::nullopt, true}, false}, "The view stopped unexpectedly and was restarted."},
      {{RestartCause::Memory, {"abc:0", true}, true},
       "The content of \u2068abc:0\u2069 used too much memory and was stopped. "
       "It happened again within 10 seconds of the last restart."},
      {{RestartCause::Unexpected, {std::nullopt, true}, true},
       "The view stopped unexpectedly and was restarted. It happened again within 10 seconds of the last restart."},
  };
  for (const Case& c : cases) EXPECT_EQ(restart_notice_text(c.notice), c.expected);
}

// The input may have been handed over by any program of the session.
TEST(RestartNotice, ShowsTheInputIsolatedWithoutInvisibleCharactersAndCutToAFewLines) {
  auto repeated = [](std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
  };
  struct Case {
    const char* name;
    std::string input;
    std::string shown;  // between the isolate's marks
  };
  // Invisible characters go before the length is counted: 101 pairs of a letter and U+200B leave
  // 101 letters, one over the limit, so the first 50, an ellipsis and the last 49 remain, 100 in
  // all. Literals are split after \x7f and \xff because a hex escape would swallow a following hex
  // digit such as d or b.
  const Case cases[] = {
      {"a right-to-left override", "photo\u202Egnp.exe", "photognp.exe"},
      {"isolates of its own cannot close ours", "\u2069x\u2066y\u2068", "xy"},
      {"controls, zero-width and other format characters, separators",
       "a\tb\nc\x7f"
       "d\u0085e\u200Bf\u00ADg\uFEFFh\u2028i\u2029j\U000E0041k",
       "abcdefghijk"},
      {"bytes that are not UTF-8",
       "a\xff"
       "b\xc3",
       "a\uFFFDb\uFFFD"},
      {"letters of any script and marks on them stay", "ключ e\u0301 \u05D0\u05D1", "ключ e\u0301 \u05D0\u05D1"},
      {"100 characters stay whole", repeated("ж", 100), repeated("ж", 100)},
      {"longer keeps its start and its end", "S" + std::string(2998, 'x') + "E",
       "S" + std::string(49, 'x') + "\u2026" + std::string(48, 'x') + "E"},
      {"counted in characters, after the invisible ones went", repeated("ж\u200B", 101),
       repeated("ж", 50) + "\u2026" + repeated("ж", 49)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(restart_notice_text({RestartCause::Unresponsive, {c.input, false}, false}),
              "The content of \u2068" + c.shown + "\u2069 stopped responding and was stopped.");
  }
}

TEST(RestartNotice, TellsTheDocumentTheNoticeTheInputAndThePanel) {
  // The spaces around the input survive in both the sentence and the separate input field; the
  // record's last field repeats the flag given with the input.
  EXPECT_EQ(
      restart_record({RestartCause::Unresponsive, {" ключ ", false}, false}),
      (protocol::Restart{"The content of \u2068 ключ \u2069 stopped responding and was stopped.", " ключ ", false}));
  EXPECT_EQ(restart_record({RestartCause::Unexpected, {std::nullopt, true}, false}),
            (protocol::Restart{"The view stopped unexpectedly and was restarted.", std::nullopt, true}));
}

}  // namespace
}  // namespace velkor

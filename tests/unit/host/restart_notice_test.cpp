#include "portable/restart_notice.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(RestartNotice, SaysWhatHappenedToWhichInput) {
  struct Case {
    RestartNotice notice;
    const char* expected;
  };
  const Case cases[] = {
      {{RestartCause::Unresponsive, {"abc:0", true}, false},
       "The content of abc:0 stopped responding and was stopped."},
      {{RestartCause::Memory, {"6412379", true}, false},
       "The content of 6412379 used too much memory and was stopped."},
      {{RestartCause::Unexpected, {"abc:0", true}, false}, "The view stopped unexpectedly and was restarted."},
      {{RestartCause::Unresponsive, {std::nullopt, true}, false}, "The view stopped responding and was restarted."},
      {{RestartCause::Memory, {std::nullopt, true}, false}, "The view used too much memory and was restarted."},
      {{RestartCause::Unexpected, {std::nullopt, true}, false}, "The view stopped unexpectedly and was restarted."},
      {{RestartCause::Memory, {"abc:0", true}, true},
       "The content of abc:0 used too much memory and was stopped. "
       "It happened again within 10 seconds of the last restart."},
      {{RestartCause::Unexpected, {std::nullopt, true}, true},
       "The view stopped unexpectedly and was restarted. It happened again within 10 seconds of the last restart."},
  };
  for (const Case& c : cases) EXPECT_EQ(restart_notice_text(c.notice), c.expected);
}

TEST(RestartNotice, TellsTheDocumentTheNoticeTheInputAndThePanel) {
  EXPECT_EQ(restart_record({RestartCause::Unresponsive, {" ключ ", false}, false}),
            (protocol::Restart{"The content of  ключ  stopped responding and was stopped.", " ключ ", false}));
  EXPECT_EQ(restart_record({RestartCause::Unexpected, {std::nullopt, true}, false}),
            (protocol::Restart{"The view stopped unexpectedly and was restarted.", std::nullopt, true}));
}

}  // namespace
}  // namespace velkor

/*
 * Walks one history through visits, steps back and steps forward, so each expectation depends on
 * the position left by the one before.
 */
#include "shell/input_history.h"

#include <gtest/gtest.h>

using velkor::shell::InputHistory;

TEST(InputHistory, GoesBackAndForwardLikeABrowser) {
  InputHistory history;
  EXPECT_EQ(history.back(), std::nullopt);
  for (const char* input : {"a", "b", "b", "c"}) history.visit(input);  // "b" twice is one entry

  EXPECT_EQ(history.back(), "b");
  EXPECT_EQ(history.back(), "a");
  EXPECT_EQ(history.back(), std::nullopt);
  // The failed step back left the position on "a", so one step forward reaches "b".
  EXPECT_EQ(history.forward(), "b");

  history.visit("d");  // drops "c", which lay ahead
  EXPECT_EQ(history.forward(), std::nullopt);
  EXPECT_EQ(history.back(), "b");
  EXPECT_EQ(history.back(), "a");
  EXPECT_EQ(history.forward(), "b");
  EXPECT_EQ(history.forward(), "d");
}

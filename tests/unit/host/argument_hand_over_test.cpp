/*
 * Checks the text form in which one start's arguments are handed over to another. hand_over_text
 * writes a list as a JSON array of texts and read_hand_over reads it back, giving nothing for
 * input of any other shape or beyond the limits on bytes and count.
 */
#include "portable/argument_hand_over.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor {
namespace {

TEST(ArgumentHandOver, ArgumentsArriveAsTheyWereGiven) {
  // Covers an empty list, an empty argument and characters that JSON must escape; the reader has
  // to restore them exactly.
  const std::vector<std::string> cases[] = {
      {},
      {"abc:0"},
      {"--api-base-url", "https://api.example.org", "--", "-42"},
      {"", " spaced  out ", "quote \" and \\ backslash", "line\nbreak"},
      {"Ünïcödé ✓ 𝔘"},
  };
  for (const auto& arguments : cases) {
    EXPECT_EQ(read_hand_over(hand_over_text(arguments)), arguments) << ::testing::PrintToString(arguments);
  }
}

TEST(ArgumentHandOver, BytesThatAreNotUtf8ArriveReplaced) {
  // The literal is split because a hex escape takes in all hex digits that follow, so "c" and "d"
  // would become part of it.
  const std::vector<std::string> given{
      "ab\xff"
      "cd"};
  EXPECT_EQ(read_hand_over(hand_over_text(given)), (std::vector<std::string>{"ab\xEF\xBF\xBD"
                                                                             "cd"}));
}

TEST(ArgumentHandOver, RefusesAnythingButABoundedArrayOfTexts) {
  // The array of spaces is valid JSON and fails only by its length, the limit plus two brackets.
  const std::string cases[] = {
      "",
      "not json",
      "\"abc:0\"",
      "{\"input\": \"abc:0\"}",
      "[\"abc:0\", 42]",
      "[[\"abc:0\"]]",
      "[null]",
      "[\"abc:0\"",
      "[" + std::string(max_hand_over_bytes, ' ') + "]",
      [] {
        std::string many = "[";
        // Running up to and including the limit writes one argument too many.
        for (std::size_t i = 0; i <= max_handed_arguments; ++i) many += i ? ",\"x\"" : "\"x\"";
        return many + "]";
      }(),
  };
  for (const std::string& text : cases) EXPECT_EQ(read_hand_over(text), std::nullopt) << text.substr(0, 40);
}

}  // namespace
}  // namespace velkor

/*
 * Pins percent_decode with a table: valid escapes become single bytes, and a % without two hex
 * digits after it stays.
 */
#include "assets/percent_decoding.h"

#include <gtest/gtest.h>

#include <string>

namespace velkor::assets {
namespace {

TEST(PercentDecoding, DecodesValidEscapesAndKeepsTheRest) {
  struct Case {
    std::string encoded;
    std::string decoded;
  };
  // In "%%41" the first % precedes "%4", so it stays and decoding resumes at the next one, giving
  // "%A".
  const Case cases[] = {
      {"", ""},
      {"plain/path.js", "plain/path.js"},
      {"%41", "A"},
      {"%4a%4A", "JJ"},
      {"a%20b", "a b"},
      {"%C3%A9", "\xC3\xA9"},
      {"%2525", "%25"},  // decoded once only
      {"%", "%"},
      {"%4", "%4"},
      {"a%2", "a%2"},
      {"%zz", "%zz"},
      {"%g1", "%g1"},
      {"%%41", "%A"},
      {"%00", std::string(1, '\0')},
      {"%ff", "\xff"},
  };
  for (const Case& c : cases) EXPECT_EQ(percent_decode(c.encoded), c.decoded) << "for " << c.encoded;
}

}  // namespace
}  // namespace velkor::assets

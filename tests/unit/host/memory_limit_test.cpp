/*
 * Checks how the content's memory limit in MiB follows from the machine's physical memory, first
 * with no override and then with an override given as text.
 */
#include "portable/memory_limit.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

constexpr std::uint64_t gib = 1024ull * 1024 * 1024;

TEST(MemoryLimit, TwoGibibytesOrAQuarterOfTheMachineButNeverUnderHalfAGibibyte) {
  struct Case {
    std::uint64_t physical;
    std::uint64_t expected_mib;
  };
  // A quarter of 8 GiB less 4096 bytes falls just short of 2048 MiB and rounds down to 2047. An
  // unknown size of 0 gets the full 2048, not the floor.
  const Case cases[] = {
      {24 * gib, 2048}, {8 * gib, 2048}, {8 * gib - 4096, 2047},      {6 * gib, 1536}, {4 * gib, 1024},
      {2 * gib, 512},   {1 * gib, 512},  {256ull * 1024 * 1024, 512}, {0, 2048},       {1024 * gib, 2048},
  };
  for (const Case& c : cases)
    EXPECT_EQ(content_memory_limit_mib(c.physical, std::nullopt), c.expected_mib) << c.physical;
}

TEST(MemoryLimit, TheVariableOnlyLowersIt) {
  struct Case {
    std::uint64_t physical;
    const char* lowered;
    std::uint64_t expected_mib;
  };
  // 128 is the smallest value taken; 127 is ignored, not raised. On 4 GiB, 1500 exceeds the
  // computed 1024, which stays.
  const Case cases[] = {
      {24 * gib, "768", 768},
      {24 * gib, "128", 128},
      {4 * gib, "1500", 1024},
      {24 * gib, "4096", 2048},
      {24 * gib, "127", 2048},
      {24 * gib, "0", 2048},
      {24 * gib, "", 2048},
      {24 * gib, "-768", 2048},
      {24 * gib, "768k", 2048},
      {24 * gib, " 768", 2048},
      {24 * gib, "99999999999999999999999", 2048},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(content_memory_limit_mib(c.physical, c.lowered), c.expected_mib) << '"' << c.lowered << '"';
  }
}

}  // namespace
}  // namespace velkor

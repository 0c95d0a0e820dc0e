#include "shell/recent_inputs.h"

#include <gtest/gtest.h>

#include "testing/fake_platform.h"

using namespace velkor;

namespace {

constexpr const char* key = "velkor:recent-inputs";

}  // namespace

TEST(RecentInputs, NewestFirstDistinctAndAtMostTwenty) {
  testkit::MemoryStore storage;
  for (int i = 0; i < 25; ++i) shell::remember_input(storage, "input " + std::to_string(i));
  auto inputs = shell::remember_input(storage, "input 10");
  ASSERT_EQ(inputs.size(), 20u);
  EXPECT_EQ(inputs[0], "input 10");
  EXPECT_EQ(inputs[1], "input 24");
  EXPECT_EQ(inputs.back(), "input 5");
  EXPECT_EQ(std::count(inputs.begin(), inputs.end(), "input 10"), 1);
  EXPECT_EQ(shell::recent_inputs(storage), inputs);  // kept across runs

  shell::forget_recent_inputs(storage);
  EXPECT_TRUE(shell::recent_inputs(storage).empty());
  EXPECT_FALSE(storage.get(key));
}

TEST(RecentInputs, StoredValuesThatAreNoListOfTextsReadAsNothingOrAreCleanedUp) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"not json", {}},
      {"{\"a\": 1}", {}},
      {"\"text\"", {}},
      {"[1, null, \"x\", \"\", \"x\", [\"y\"], \"z\"]", {"x", "z"}},
  };
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    testkit::MemoryStore storage;
    storage.set(key, stored);
    EXPECT_EQ(shell::recent_inputs(storage), expected);
    auto after = shell::remember_input(storage, "new");
    EXPECT_EQ(after.front(), "new");
    EXPECT_EQ(after.size(), expected.size() + 1);
  }
}

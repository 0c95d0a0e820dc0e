/*
 * Checks when painting falls back to the CPU, given whether a choice was already made and the
 * names of the graphics devices found.
 */
#include "portable/painting_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor {
namespace {

TEST(PaintingChoice, CpuPaintingOnlyWithoutAUsableRenderNodeAndWithoutAChoiceMade) {
  struct Case {
    bool chosen;
    std::vector<std::string> devices;
    bool expected;
  };
  // The name must begin with renderD, so "xrenderD128" does not count, while any listed node such
  // as renderD129 does.
  const Case cases[] = {
      {false, {}, true},
      {false, {"card0"}, true},
      {false, {"by-path", "card0", "renderD128"}, false},
      {false, {"renderD129"}, false},
      {false, {"xrenderD128"}, true},
      {true, {}, false},
      {true, {"renderD128"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(paint_on_cpu({c.chosen, c.devices}), c.expected)
        << "chosen " << c.chosen << ", " << c.devices.size() << " devices";
  }
}

}  // namespace
}  // namespace velkor

/*
 * Runs a table of JSON bodies through model::read_spec_wrapper and compares each value it reads.
 * The body is streamed into each expectation, so a failure shows which row broke.
 */
#include "model/spec_wrapper.h"

#include <gtest/gtest.h>

using namespace velkor;

TEST(SpecWrapper, MetaComesBeforeTheSpecAndOnlyTheSpecHoldsTheLayout) {
  constexpr auto no = std::nullopt;
  using Size = model::SpecWrapper::LayoutSize;
  struct Case {
    const char* body;
    bool detected;
    std::optional<std::string> type;
    std::optional<std::string> serial;
    std::optional<Size> layout;
    std::optional<std::string> slots;
  };
  // A null in meta falls through to spec, so row one takes "S-1", while an empty serial in meta
  // still wins over "s" in row two. The text "no" counts as detected; 0 and null do not. Objects
  // and arrays read as empty text, not as missing. A layout of 0 gives no size, but "wide" gives a
  // size with both sides absent. Values beside spec, as in the sixth row, are ignored.
  for (const Case& c : {
           Case{R"({"detected": true, "meta": {"type": "Velkor Card", "serial": null},
                   "spec": {"type": "card", "serial": "S-1", "layout": {"width": 2048, "height": 2048},
                            "slotCount": 4}})",
                true, "Velkor Card", "S-1", Size{"2048", "2048"}, "4"},
           Case{R"({"detected": "no", "meta": {"type": 3, "serial": ""},
                   "spec": {"type": "t", "serial": "s", "layout": {"width": "2048", "height": {"px": 1}},
                            "slotCount": [4]}})",
                true, "3", "", Size{"2048", ""}, ""},
           Case{R"({"detected": 0, "meta": "x", "spec": {"type": "t", "layout": {"width": 1726.5}, "slotCount": 0}})",
                false, "t", no, Size{"1726.5", no}, "0"},
           Case{R"({"detected": 1, "spec": {"layout": 0, "serial": false}})", true, no, "false", no, no},
           Case{R"({"detected": null, "spec": {"layout": "wide"}})", false, no, no, Size{}, no},
           Case{R"({"type": "t", "serial": "s", "slotCount": 2, "layout": {"width": 1}, "spec": null})", false, no, no,
                no, no},
           Case{R"([{"detected": true}])", false, no, no, no, no},
           Case{R"(7)", false, no, no, no, no},
       }) {
    const js::Json body = *js::parse(c.body);
    const model::SpecWrapper read = model::read_spec_wrapper(body);
    EXPECT_EQ(read.detected, c.detected) << c.body;
    EXPECT_EQ(read.type, c.type) << c.body;
    EXPECT_EQ(read.serial, c.serial) << c.body;
    EXPECT_EQ(read.layout, c.layout) << c.body;
    EXPECT_EQ(read.slots, c.slots) << c.body;
    // The whole body is kept as parsed, even when it is an array or a bare number.
    EXPECT_EQ(read.shownJson, body) << c.body;
  }
}

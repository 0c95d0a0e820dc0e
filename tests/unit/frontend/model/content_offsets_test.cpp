#include "model/content_offsets.h"

#include <gtest/gtest.h>

#include "viewer/structural_printers.h"

using namespace velkor;
using model::Placement;

TEST(ContentOffsets, OddBodies) {
  struct Case {
    const char* body;
    std::vector<Placement> entries;
  };
  for (const Case& c : {
           Case{R"({"entries": [{"id": "b", "offset": 9}, {"id": "a", "offset": 3}, {"id": "c", "offset": 3}]})",
                {{"a", 1, 3}, {"c", 2, 3}, {"b", 0, 9}}},
           Case{R"({"entries": [{"id": 7, "offset": "12"}, {"id": "x", "offset": null}, {"id": "y"},
                                {"id": null, "offset": 1}, {"id": "", "offset": 1}, {"id": "z", "offset": "far"},
                                {"id": "t", "offset": true}, null, "w", {"id": "e", "offset": ""}]})",
                {{"e", 9, 0}, {"t", 6, 1}, {"7", 0, 12}}},
           Case{R"({"entries": {"0": {"id": "a", "offset": 0}}})", {}},
           Case{R"({"entries": null})", {}},
           Case{R"({})", {}},
           Case{R"([{"id": "a", "offset": 0}])", {}},
           Case{R"("entries")", {}},
       }) {
    EXPECT_EQ(model::read_content_offsets(*js::parse(c.body)).entries, c.entries) << c.body;
  }
}

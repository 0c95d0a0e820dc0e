#include "model/collection_meta.h"

#include <gtest/gtest.h>

using namespace velkor;
using js::Json;

TEST(CollectionMeta, OddBodies) {
  struct Case {
    const char* body;
    model::CollectionMeta read;
  };
  for (const Case& c : {
           Case{R"({"collection": {"name": "Velkor"}, "item": {"name": 7},
                   "traits": [{"type": "Eyes", "value": "Blue"}, {"type": "Rarity"}, {"value": null}, 3, null]})",
                {"Velkor", 7, {"Eyes: Blue", "Rarity: ", ": ", ": ", ": "}}},
           Case{R"({"collection": {"name": null}, "item": {"name": ""}, "traits": {"type": "Eyes"}})",
                {nullptr, "", {}}},
           Case{R"({"collection": "Velkor", "item": null, "traits": "Eyes: Blue"})", {nullptr, nullptr, {}}},
           Case{R"({"collection": {"name": {"en": "Velkor"}}})", {Json{{"en", "Velkor"}}, nullptr, {}}},
           Case{R"([{"collection": {"name": "Velkor"}}])", {nullptr, nullptr, {}}},
           Case{R"(null)", {nullptr, nullptr, {}}},
       }) {
    EXPECT_EQ(model::read_collection_meta(*js::parse(c.body)), c.read) << c.body;
  }
}

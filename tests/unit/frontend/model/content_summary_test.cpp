#include "model/content_summary.h"

#include <gtest/gtest.h>

using namespace velkor;
using model::ContentSummary;

TEST(ContentSummary, OddBodies) {
  struct Case {
    const char* body;
    ContentSummary read;
  };
  for (const Case& c : {
           Case{R"({"traitScore": {"displayScore": "A+", "score": 3, "rank": 2, "rankTotal": 9, "state": "ok"},
                   "display": {"collection": "C", "item": "", "number": 42}})",
                {"C", "", "42", "A+", "2", "9", "ok", "ok"}},
           Case{R"({"traitScore": null, "grading": {"score": 87.5, "rankTotal": null, "evaluatedItems": 1200}})",
                {{}, {}, {}, "88", {}, "1200", {}}},
           Case{R"({"display": {"traitScore": {"displayScore": null, "score": "87", "state": ""}}})",
                {{}, {}, {}, {}, {}, {}, {}, ""}},
           Case{R"({"traitScore": {"displayScore": false, "rank": null, "state": 0}})",
                {{}, {}, {}, "false", {}, {}, "0", "0"}},
           Case{R"({"traitScore": {"displayScore": "", "rank": [], "rankTotal": "", "evaluatedItems": 5}})",
                {{}, {}, {}, {}, "", {}, {}, {}}},
           Case{R"({"traitScore": "high", "grading": {"rank": 1}, "display": null})", {}},
           Case{R"([1, 2])", {}},
           Case{R"(null)", {}},
       }) {
    EXPECT_EQ(model::read_content_summary(*js::parse(c.body)), c.read) << c.body;
  }
}

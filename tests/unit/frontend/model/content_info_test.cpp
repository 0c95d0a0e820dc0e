#include "model/content_info.h"

#include <gtest/gtest.h>

using namespace velkor;
using js::Json;

TEST(ContentInfo, CaseBackFactsFallThroughAbsentAndNullOnly) {
  struct Case {
    const char* body;
    model::ContentInfo::CaseBackFacts read;
  };
  for (const Case& c : {
           Case{R"({"head": {"number": 5, "contentType": "image/png", "height": 800, "timestamp": "t", "satpoint": "s"},
                   "summary": {"postage": 546, "content_type": "text/html", "height": 1, "timestamp": "u"},
                   "meta": {"number": 6, "collection_name": "C", "collection": "D", "name": "N"}})",
                {5, "image/png", 546, 800, "t", "s", "C", "N"}},
           Case{R"({"head": {"number": null, "contentType": null, "height": null},
                   "summary": {"content_type": "text/html", "height": 0, "timestamp": false},
                   "meta": {"number": 0, "collection_name": null, "collection": ""}})",
                {0, "text/html", nullptr, 0, false, nullptr, "", nullptr}},
           Case{R"({"head": {"number": ""}, "meta": {"number": 6, "collection_name": [], "collection": "D"}})",
                {"", nullptr, nullptr, nullptr, nullptr, nullptr, Json::array(), nullptr}},
           Case{R"({"head": "5", "summary": [], "meta": null})", {}},
           Case{R"([{"head": {"number": 5}}])", {}},
           Case{R"(null)", {}},
       }) {
    EXPECT_EQ(model::read_content_info(*js::parse(c.body)).caseBack, c.read) << c.body;
  }
}

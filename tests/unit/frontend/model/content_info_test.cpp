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

// The panel's rows read their one path each, without the case back's fallbacks.
TEST(ContentInfo, PanelFieldsReadTheirOwnPathAsLines) {
  constexpr auto no = std::nullopt;
  struct Case {
    const char* body;
    model::ContentInfo::PanelRows rows;
    std::optional<double> number;
    bool own_spec;
    std::optional<std::string> error;
  };
  for (const Case& c : {
           Case{R"({"summary": {"name": "N", "collection": "C", "kind": "html", "postage": 546,
                                "content_type": "text/html"},
                   "head": {"number": 5, "utxo": "u:0", "owner": "bc1p", "height": 800, "timestamp": "t",
                            "satpoint": "s"},
                   "spec": {}, "error": ""})",
                {"N", "C", "html", "546", "text/html", "5", "u:0", "bc1p", "800", "t", "s"},
                5,
                true,
                no},
           Case{R"({"summary": {"name": 404, "collection": 7.5, "kind": ["a"], "postage": {"sats": 546},
                                "content_type": false, "height": 1, "timestamp": "u"},
                   "head": {"number": "12", "contentType": "image/png", "utxo": 0, "owner": "", "height": null,
                            "timestamp": true, "satpoint": null},
                   "meta": {"number": 6}, "spec": null, "error": {"code": 1}})",
                {"404", "7.5", "", "", "false", "12", "0", "", no, "true", no},
                12,
                false,
                "[object Object]"},
           Case{R"({"head": {"number": 0, "satpoint": ""}, "spec": 0, "error": 0})",
                {no, no, no, no, no, "0", no, no, no, no, ""},
                0,
                true,
                no},
           Case{R"({"head": {"number": ""}, "spec": false, "error": "Not indexed yet."})",
                {no, no, no, no, no, "", no, no, no, no, no},
                no,
                true,
                "Not indexed yet."},
           Case{R"({"summary": "x", "head": [1], "meta": {"number": 6}, "error": 404})", {}, no, false, "404"},
           Case{R"([{"head": {"number": 5}, "spec": {}}])", {}, no, false, no},
           Case{R"(null)", {}, no, false, no},
       }) {
    const Json body = *js::parse(c.body);
    const model::ContentInfo read = model::read_content_info(body);
    EXPECT_EQ(read.panel, c.rows) << c.body;
    EXPECT_EQ(read.number, c.number) << c.body;
    EXPECT_EQ(read.spec.has_value(), c.own_spec) << c.body;
    EXPECT_EQ(read.error, c.error) << c.body;
    EXPECT_EQ(read.shownJson, body) << c.body;
  }
}

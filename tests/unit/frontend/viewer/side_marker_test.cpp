/*
 * Runs find_side_marker over pieces of markup and checks which Face it reads, if one is found. The
 * cases pin a textual match, not full HTML parsing: name stands directly before content, with no
 * space around the equals signs and with quoted values, while letter case and padding inside the
 * value do not matter.
 */
#include "viewer/side_marker.h"

#include <gtest/gtest.h>

using velkor::viewer::Face;
using velkor::viewer::find_side_marker;

namespace {

struct MarkerCase {
  const char* name;
  std::string markup;
  // Empty both when there is no marker and when the first marker holds an unknown value.
  std::optional<Face> expected;
};

class SideMarker : public testing::TestWithParam<MarkerCase> {};

TEST_P(SideMarker, ReadsTheFirstMarker) { EXPECT_EQ(find_side_marker(GetParam().markup), GetParam().expected); }

// The first complete marker decides, even if its value is unknown. In
// ValueRunsToTheNextQuotationMark the value ends at the quotation mark that opens the second name,
// so it is no side and the result is empty. The case names become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SideMarker,
    testing::Values(
        MarkerCase{"Front", R"(<html><head><meta name="velkor:side" content="front"></head>)", Face::Front},
        MarkerCase{"Back", R"(<meta name='velkor:side' content='back'/>)", Face::Back},
        MarkerCase{"CapitalsMixedQuotesPaddedValue", R"(<META NAME='VELKOR:SIDE' CONTENT="  BACK  ">)", Face::Back},
        MarkerCase{"UnlikeQuotesAroundOneValue", R"(<meta name="velkor:side' content='Front">)", Face::Front},
        MarkerCase{"NewlinesAndTabsBetween", "<meta\n\tname=\"velkor:side\"\r\n  content=\"front\">", Face::Front},
        MarkerCase{"UnicodeSpaceBetween", "<meta\u00a0name=\"velkor:side\"\u2003content=\"back\">", Face::Back},
        MarkerCase{"ContentBeforeName", R"(<meta content="back" name="velkor:side">)", std::nullopt},
        MarkerCase{"AttributeBetween", R"(<meta name="velkor:side" id="x" content="back">)", std::nullopt},
        MarkerCase{"SpaceAroundEquals", R"(<meta name = "velkor:side" content="back">)", std::nullopt},
        MarkerCase{"NoSpaceAfterMeta", R"(<metaname="velkor:side" content="back">)", std::nullopt},
        MarkerCase{"UnquotedValue", R"(<meta name="velkor:side" content=back>)", std::nullopt},
        MarkerCase{"EmptyValue", R"(<meta name="velkor:side" content="">)", std::nullopt},
        MarkerCase{"OtherValue", R"(<meta name="velkor:side" content="side">)", std::nullopt},
        MarkerCase{"OtherValueHidesALaterMarker",
                   R"(<meta name="velkor:side" content="left"><meta name="velkor:side" content="back">)", std::nullopt},
        MarkerCase{
            "SkipsOtherMetaElements",
            R"(<meta charset="utf-8"><meta name="viewport" content="x"><meta name="velkor:side" content="back">)",
            Face::Back},
        MarkerCase{"ValueMayHoldMarkupCharacters", "<meta name=\"velkor:side\" content=\" back\n>", std::nullopt},
        MarkerCase{"ValueRunsToTheNextQuotationMark",
                   R"(<meta name="velkor:side" content="<meta name="velkor:side" content="back">)", std::nullopt},
        MarkerCase{"TruncatedInsideValue", R"(<meta name="velkor:side" content="fro)", std::nullopt},
        MarkerCase{"TruncatedInsideTag", R"(<meta name="velkor:si)", std::nullopt},
        MarkerCase{"TruncatedAfterLessThan", "<", std::nullopt},
        MarkerCase{"InvalidUtf8Around", "\xff\xfe<meta name=\"velkor:side\" content=\"front\">\xc3", Face::Front},
        MarkerCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SideMarkerSearch, FindsAMarkerFarIntoALongHead) {
  // A search that looks only at the start of the markup, or uses more stack for each character it
  // passes, could fail on this length.
  std::string markup(200000, 'x');
  markup += R"(<meta name="velkor:side" content="back">)";
  EXPECT_EQ(find_side_marker(markup), Face::Back);
}

}  // namespace

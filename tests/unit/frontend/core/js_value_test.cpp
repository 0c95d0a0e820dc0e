#include <gtest/gtest.h>

#include <cmath>

#include "core/js_value.h"

using namespace velkor;
using js::Json;

TEST(JsValue, NumberTextMatchesJavaScript) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {2048, "2048"},
      {0.5, "0.5"},
      {-1.25, "-1.25"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1e+21"},
      {123456789012345680000.0, "123456789012345680000"},
      {1e-7, "1e-7"},
      {0.000001, "0.000001"},
      {1.5e-10, "1.5e-10"},
      {NAN, "NaN"},
      {INFINITY, "Infinity"},
      {-INFINITY, "-Infinity"},
      {-7, "-7"},
      {-0.5, "-0.5"},
      {123.456, "123.456"},
      {330, "330"},
      {4294967296.0, "4294967296"},
      {1e20, "100000000000000000000"},
      {-1e21, "-1e+21"},
      {-9007199254740991.0, "-9007199254740991"},
      {9007199254740992.0, "9007199254740992"},
      {9007199254740994.0, "9007199254740994"},
      {18446744073709551616.0, "18446744073709552000"},
      {5e-324, "5e-324"},
      {-2.5e-8, "-2.5e-8"},
  };
  // Whole numbers take a short route; both routes must print what JavaScript prints.
  for (const auto& c : cases) {
    EXPECT_EQ(js::number_text(c.value), c.text) << c.text;
    EXPECT_EQ(js::shortest_number_text(c.value), c.text) << c.text;
  }
}

TEST(JsValue, TruthyFollowsJavaScript) {
  EXPECT_FALSE(js::truthy(nullptr));
  for (const char* text : {"null", "false", "0", "0.0", "\"\""}) EXPECT_FALSE(js::truthy(Json::parse(text))) << text;
  for (const char* text : {"true", "1", "-0.5", "\"0\"", "\"false\"", "[]", "{}"}) {
    EXPECT_TRUE(js::truthy(Json::parse(text))) << text;
  }
}

TEST(JsValue, FallbackChainsSkipOnlyAbsentAndNull) {
  Json record = Json::parse(R"({"a": null, "b": "", "c": {"d": 0}})");
  EXPECT_EQ(*js::first_present(record, {"a", "b", "c"}), "");
  EXPECT_EQ(*js::first_present(record, {"x", "c.d"}), 0);
  EXPECT_EQ(js::first_present(record, {"a", "x.y", "b.c"}), nullptr);
  EXPECT_EQ(js::at_path(record, "b.c"), nullptr);  // a text has no fields
}

TEST(JsValue, NumberOrNone) {
  struct Case {
    const char* json;
    std::optional<double> expected;
  } cases[] = {
      {"null", std::nullopt},
      {"\"\"", std::nullopt},
      {"12", 12.0},
      {"\" 7.5 \"", 7.5},
      {"\"1e3\"", 1000.0},
      {"\"abc\"", std::nullopt},
      {"\"12px\"", std::nullopt},
      {"true", std::nullopt},
      {"[]", std::nullopt},
      {"\"0x10\"", 16.0},
      {"\"Infinity\"", std::nullopt},
      {"\"  \"", 0.0},
  };
  for (const auto& c : cases) {
    Json value = Json::parse(c.json);
    EXPECT_EQ(js::number_or_none(&value), c.expected) << c.json;
  }
  EXPECT_EQ(js::number_or_none(nullptr), std::nullopt);
}

TEST(JsValue, TrimRemovesUnicodeSpaces) {
  EXPECT_EQ(js::trim(" \t\n abc \r\n"), "abc");
  EXPECT_EQ(js::trim("\xc2\xa0id\xe2\x80\x83\xef\xbb\xbf"), "id");  // no-break, em space, BOM
  EXPECT_EQ(js::trim("\xc3\xbc"), "\xc3\xbc");                      // ü is kept whole
  EXPECT_EQ(js::trim("   "), "");
}

TEST(JsValue, ToTextAndParseNeverThrow) {
  EXPECT_EQ(js::to_text(Json::parse("[1,null,\"a\"]")), "1,,a");
  EXPECT_EQ(js::to_text(Json::parse("{\"a\":1}")), "[object Object]");
  EXPECT_EQ(js::to_text(Json::parse("9007199254740993")), "9007199254740992");
  EXPECT_FALSE(js::parse("{\"truncated\": "));
  EXPECT_FALSE(js::parse("<html>"));
  EXPECT_FALSE(js::parse_failure("<html>").empty());
  EXPECT_TRUE(js::parse("[]"));
}

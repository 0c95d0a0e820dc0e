/*
 * Checks how one line of JSON text is split into coloured and plain runs. The helper turns each
 * run into a single string with its colour in front, so a whole line compares as one list and a
 * wrong split fails as surely as a wrong colour.
 */
#include "render/json_colouring.h"

#include <gtest/gtest.h>

using namespace velkor::render;

namespace {

// "[colour]text" for coloured runs, "text" for plain ones.
std::vector<std::string> runs(std::string_view line) {
  std::vector<std::string> out;
  for (const auto& run : colour_json_line(line)) {
    out.push_back(run.colour ? "[" + std::string(*run.colour) + "]" + run.text : run.text);
  }
  return out;
}

const std::string key = "[#7ee787]", str = "[#f0f0f0]", num = "[#79c0ff]", lit = "[#d2a8ff]";

}  // namespace

TEST(JsonColouring, Lines) {
  struct Case {
    const char* line;
    std::vector<std::string> runs;
  };
  // A quoted text counts as a key only when a colon follows its closing quote, spaces allowed
  // between; a colon inside the quotes doesn't matter. Literals must be whole words, so "truex"
  // stays plain, and a number takes a point or exponent only with digits after it: "2e" gives "2"
  // and a plain "e". Neighbouring plain characters share one run.
  const std::vector<Case> cases = {
      {R"(    "content_type": "text/html",)", {"    ", key + R"("content_type")", ": ", str + R"("text/html")", ","}},
      {R"(    "number": 7100001,)", {"    ", key + R"("number")", ": ", num + "7100001", ","}},
      {R"(    "height": -12.5e+3)", {"    ", key + R"("height")", ": ", num + "-12.5e+3"}},
      {R"(  "a": true, "b": false, "c": null)",
       {"  ", key + R"("a")", ": ", lit + "true", ", ", key + R"("b")", ": ", lit + "false", ", ", key + R"("c")", ": ",
        lit + "null"}},
      {R"(  "spaced"   : 1)", {"  ", key + R"("spaced")", "   : ", num + "1"}},
      {R"(      "Background: Blue")", {"      ", str + R"("Background: Blue")"}},
      {R"("say \"hi\": \\")", {str + R"("say \"hi\": \\")"}},
      {R"("traits": [])", {key + R"("traits")", ": []"}},
      {"nullish truex null_ xnull", {"nullish truex null_ xnull"}},
      {"1. -x 2e", {num + "1", ". -x ", num + "2", "e"}},
      {R"("unterminated)", {R"("unterminated)"}},
      {"", {}},
      {"  },", {"  },"}},
  };
  for (const Case& c : cases) EXPECT_EQ(runs(c.line), c.runs) << c.line;
}

#include "model/resolve_result.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace velkor;

TEST(ResolveResult, ReadsOddAnswersWithTheirFallbacks) {
  using Text = std::optional<std::string>;
  struct Case {
    const char* answer;
    bool ok;
    Text utxo, shown, address_utxo, address_id;
    Text error = {};
  };
  const Case cases[] = {
      {R"({"ok": true, "kind": "utxo", "utxo": "abc:0", "id": "x"})", true, "abc:0", {}, "abc:0", {}},
      // Without kind "utxo" the address names the id, while the stage still shows the output.
      {R"({"ok": 1, "utxo": "abc:0", "id": "xi0"})", true, "abc:0", {}, {}, "xi0"},
      {R"({"ok": true, "rootId": "ri0", "id": "xi0"})", true, {}, "ri0", {}, "xi0"},
      // The first present one is shown, even when it is not true-ish itself.
      {R"({"ok": true, "rootId": "", "id": "xi0"})", true, {}, "", {}, "xi0"},
      {R"({"ok": true, "rootId": null, "id": 7})", true, {}, "7", {}, "7"},
      {R"({"ok": "yes", "utxo": "", "id": ""})", true, {}, {}, {}, {}},
      {R"({"ok": false, "kind": "utxo", "utxo": "abc:0"})", false, "abc:0", {}, "abc:0", {}},
      {R"({"ok": 0})", false, {}, {}, {}, {}},
      {R"({"ok": null, "error": "Not found"})", false, {}, {}, {}, {}, "Not found"},
      {R"({"error": 404})", false, {}, {}, {}, {}, "404"},
      {R"({"ok": false, "error": ""})", false, {}, {}, {}, {}},
      {R"({"ok": false, "error": null})", false, {}, {}, {}, {}},
      {R"(["ok"])", false, {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    model::ResolveResult read = model::read_resolve_result(*js::parse(c.answer));
    EXPECT_EQ(read.ok, c.ok) << c.answer;
    EXPECT_EQ(read.utxo, c.utxo) << c.answer;
    EXPECT_EQ(read.shown, c.shown) << c.answer;
    EXPECT_EQ(read.address_utxo, c.address_utxo) << c.answer;
    EXPECT_EQ(read.address_id, c.address_id) << c.answer;
    EXPECT_EQ(read.error, c.error) << c.answer;
  }
}

/*
 * Checks the info panel from the outside: ids go in as props or through the document address, the
 * fake transport records the requests, and the tests read the cards' text back from the DOM. The
 * panel runs up to two loads, content-info for the inscription and content-spec for a different
 * root, and a test may answer them in either order. Much of the code guards what happens between
 * loads: late answers are ignored, held info stays while a new load runs, and failures clear it.
 * The last two tests check value formatting and the id form directly, without a panel.
 */
#include <gtest/gtest.h>

#include "model/line_text.h"
#include "shell/content_info_panel.h"
#include "shell/info_value.h"
#include "shell/inscription_id.h"
#include "testing/dom_events.h"
#include "testing/test_app.h"

using namespace velkor;
using shell::ContentInfoPanel;
using shell::ContentInfoPanelProps;
using ui::NodeId;

namespace {

const std::string id_a = "2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06ai0";
const std::string id_b = "6fb976ab49dcec017f1e201e84395983204ae1a7c2abf7ced0a85d692e442799i0";
const std::string id_root = "96040c06e3d7cc2f8dd3488a55b5f3b034eaa0717830895a6c57da37a2fda107i3";
// Stands for a missing value in the cards, except in the Satpoint row, which uses a plain hyphen.
const std::string dash = "\u2014";

// Holds competing values on purpose: meta.type is shown ahead of spec.type, while the null
// meta.serial lets spec.serial through.
const char* const full_info = R"({
  "summary": {"name": "Velkor Sample Card #1", "collection": "Velkor Samples", "kind": "html", "postage": 546,
              "content_type": "text/html;charset=utf-8"},
  "head": {"number": 6412379, "utxo": "2ed1:0", "owner": "bc1pq", "height": 840123,
           "timestamp": "2024-04-19T18:13:20Z", "satpoint": "2ed1:0:0"},
  "spec": {"detected": true, "meta": {"type": "Velkor Card", "serial": null},
           "spec": {"type": "card", "serial": "SPEC-0001", "layout": {"width": 2048, "height": 2048}, "slotCount": 4}}
})";

// Has the shape of the "spec" member of a content-info body, without the wrapping record. The
// number 1 checks that detected is read as true-ish, and the missing height and the zero slotCount
// check that absent and zero are told apart.
const char* const root_spec = R"({
  "detected": 1, "meta": {"serial": "ROOT-7"},
  "spec": {"type": "suitcase", "serial": "ignored", "layout": {"width": 1726.5}, "slotCount": 0}
})";

// Owns one app per test, so the requests, the clipboard and the address start anew each time,
// while repeated calls of show within a test update the same panel.
class ContentInfoPanelTest : public ::testing::Test {
 protected:
  testkit::TestApp app;

  // The panel sits inside an aside so that a test can remove it by rendering the aside alone.
  void show(std::optional<std::string> id, std::optional<std::string> spec_id = std::nullopt) {
    app.render(ui::h("aside").child(ui::view<ContentInfoPanel>({std::move(id), std::move(spec_id)})));
    app.flush();
  }

  // Finds a card by its exact title, since the cards share one class; 0 means that no card has it.
  NodeId card(std::string_view title) {
    for (NodeId card : app.dom.by_class("velkor-info-card")) {
      if (app.dom.text_content(app.dom.first_by_class("velkor-info-title", card)) == title) return card;
    }
    return 0;
  }
  // The value of a row, or "(none)" when the card has no such row.
  std::string row(std::string_view title, std::string_view label) {
    for (NodeId row : app.dom.by_class("velkor-info-row", card(title))) {
      if (app.dom.text_content(app.dom.first_by_class("velkor-info-label", row)) == label) {
        return app.dom.text_content(app.dom.first_by_class("velkor-info-value", row));
      }
    }
    return "(none)";
  }
  // The card's text starts with its title, so "Content InfoLoading…" is cut to "Loading…". This
  // only suits the states where a message takes the place of the rows.
  std::string first_card_text() {
    NodeId first = card("Content Info");
    return app.dom.text_content(first).substr(std::string("Content Info").size());
  }
  // Cuts the configured base address off by length, so the expected paths hold for whatever base
  // the build uses.
  std::vector<std::string> paths() {
    std::vector<std::string> out;
    const std::size_t origin = std::string(build::default_api_base_url).size();
    for (const auto& url : app.transport.urls()) out.push_back(url.substr(origin));
    return out;
  }
  // Flushes after answering so that the assertions that follow see the panel already updated.
  void respond(std::string_view part, int status, std::string body) {
    app.transport.respond(part, status, std::move(body));
    app.flush();
  }
};

TEST_F(ContentInfoPanelTest, WithoutAnyIdItShowsTheHintAndEmptyCards) {
  // No id is put in the address either, as the panel would otherwise load that one.
  show(std::nullopt);
  EXPECT_EQ(first_card_text(), "Enter an inscription ID to load metadata.");
  for (const char* label : {"Type", "Postage", "Content type", "UTXO / Output", "Owner", "Height", "Timestamp"}) {
    EXPECT_EQ(row("On-chain / Technical", label), dash) << label;
  }
  EXPECT_EQ(row("On-chain / Technical", "Satpoint"), "-");
  EXPECT_EQ(row("Velkor Spec", "Root ID"), dash);
  EXPECT_EQ(row("Velkor Spec", "Detected"), "no");
  EXPECT_EQ(row("Velkor Spec", "Layout"), dash);
  EXPECT_TRUE(app.transport.requests().empty());
}

TEST_F(ContentInfoPanelTest, ALoadedRecordFillsTheThreeCards) {
  // The panel must show that it is loading before any answer comes, so the message and the request
  // are checked first.
  show(id_a);
  EXPECT_EQ(first_card_text(), "Loading\u2026");
  EXPECT_EQ(paths(), (std::vector<std::string>{"/api/viewer-api/content-info/" + id_a}));
  EXPECT_EQ(app.transport.requests()[0].request.cache, platform::CacheMode::NoStore);

  respond("content-info", 200, full_info);
  EXPECT_EQ(row("Content Info", "Name"), "Velkor Sample Card #1");
  EXPECT_EQ(row("Content Info", "Collection"), "Velkor Samples");
  EXPECT_EQ(row("Content Info", "Inscription"), "6412379");
  EXPECT_EQ(row("Content Info", "ID"), id_a);
  EXPECT_EQ(row("On-chain / Technical", "Postage"), "546");
  EXPECT_EQ(row("On-chain / Technical", "Height"), "840123");
  EXPECT_EQ(row("On-chain / Technical", "Satpoint"), "2ed1:0:0");
  EXPECT_EQ(row("Velkor Spec", "Root ID"), id_a);
  EXPECT_EQ(row("Velkor Spec", "Detected"), "yes");
  EXPECT_EQ(row("Velkor Spec", "Type"), "Velkor Card");
  EXPECT_EQ(row("Velkor Spec", "Serial"), "SPEC-0001");  // a null meta field falls through
  EXPECT_EQ(row("Velkor Spec", "Layout"), "2048 \u00d7 2048");
  EXPECT_EQ(row("Velkor Spec", "Slots"), "4");

  // The row is picked by position: index 3 is the fourth row, after Name, Collection and
  // Inscription. A row inserted before the ID would shift what is checked here.
  NodeId id_row = app.dom.by_class("velkor-info-row", card("Content Info"))[3];
  id_row = app.dom.first_by_class("velkor-info-value", id_row);
  EXPECT_TRUE(app.dom.has_class(id_row, "is-monospace"));
  EXPECT_FALSE(app.dom.has_class(app.dom.first_by_class("velkor-info-value"), "is-monospace"));
}

// Speech users press a button by the words it shows: each copy button's name holds them, also once it has copied.
TEST_F(ContentInfoPanelTest, EveryCopyButtonIsNamedWithTheWordsItShows) {
  show(id_a);
  respond("content-info", 200, full_info);
  using Named = std::vector<std::pair<std::string, std::string>>;  // the name, then the words shown
  Named named;
  for (NodeId button : app.dom.by_class("viewer-copy-button")) {
    named.emplace_back(app.dom.attribute(button, "aria-label").value_or("(none)"), app.dom.text_content(button));
  }
  // The list is in document order, and the position matters beyond this test: index 1, the JSON
  // button, is what the copy tests click.
  EXPECT_EQ(named, (Named{{"Copy ID", "Copy"},
                          {"Copy as JSON: the whole record", "Copy as JSON"},
                          {"Copy UTXO / Output", "Copy"},
                          {"Copy Satpoint", "Copy"},
                          {"Copy Root ID", "Copy"}}));
  NodeId json = app.dom.by_class("viewer-copy-button")[1];
  testkit::click(app.dom, json);
  app.flush();
  // Both the words and the name change together, so the name still holds what the button shows.
  EXPECT_EQ(app.dom.text_content(json), "Copied");
  EXPECT_EQ(app.dom.attribute(json, "aria-label"), "Copied");
}

// The copied record holds the bodies as they came, even where the cards show nothing of them.
TEST_F(ContentInfoPanelTest, CopyAsJsonCopiesTheBodiesUnchanged) {
  show(id_a, id_root);
  respond("content-spec", 200, "false");  // not true-ish: the inscription's own spec stays shown
  // The number is written 5.0 to show that the copy keeps its spelling, and the spec 0 is kept
  // although the cards treat it as not detected.
  respond("content-info", 200, R"({"head": {"number": 5.0}, "spec": 0})");
  EXPECT_EQ(row("Velkor Spec", "Detected"), "no");
  testkit::click(app.dom, app.dom.by_class("viewer-copy-button")[1]);
  app.flush();
  // The top-level "spec" is the one in use: the root's answer was false, so it is the 0 from the
  // info body and not that false.
  EXPECT_EQ(app.window.clipboard, (std::vector<std::string>{R"({
  "contentInfo": {
    "head": {
      "number": 5.0
    },
    "spec": 0
  },
  "id": ")" + id_a + R"(",
  "spec": 0
})"}));
}

TEST_F(ContentInfoPanelTest, AnIdIsTrimmedAndRequestedAsWrittenInEitherLetterCase) {
  std::string upper = "2ED118DB6EAEF7E4A1B93A98BBF566919865D4A19245244CA25DF2591FE8A06AI12";
  show(" \t" + upper + "\n ");
  EXPECT_EQ(paths(), (std::vector<std::string>{"/api/viewer-api/content-info/" + upper}));
  respond("content-info", 200, "{}");
  EXPECT_EQ(row("Content Info", "ID"), upper);
}

TEST_F(ContentInfoPanelTest, KeysThatAreNotInscriptionIdsRequestNothingAndShowTheirText) {
  // In turn: a colon instead of the i, a bare number, a trailing letter, 63 digits instead of 64,
  // and no digits before the i. The text is still shown as the ID, so the user sees what was
  // entered.
  for (std::string key : {std::string("2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06a:0"),
                          std::string("6412379"), id_a + "x", id_a.substr(1), std::string("i0")}) {
    show(key);
    EXPECT_EQ(row("Content Info", "Name"), dash) << key;
    EXPECT_EQ(row("Content Info", "Inscription"), dash);
    EXPECT_EQ(row("Content Info", "ID"), key);
  }
  EXPECT_TRUE(app.transport.requests().empty());
}

TEST_F(ContentInfoPanelTest, WithoutAnIdTheDocumentAddressIsReadOnce) {
  // The first of two id parameters counts, and the unrelated utxo parameter before it is skipped.
  app.address.set("/", "utxo=x&id=" + id_b + "&id=" + id_a);
  show(std::nullopt);
  EXPECT_EQ(paths(), (std::vector<std::string>{"/api/viewer-api/content-info/" + id_b}));

  app.address.set("/", "id=" + id_a);  // later changes of the address are not read
  show(std::string());
  show(std::nullopt);
  EXPECT_EQ(paths().back(), "/api/viewer-api/content-info/" + id_b);
  // The two later renders together add just one request, and it is for id_b again, not for the
  // id_a now in the address.
  EXPECT_EQ(app.transport.requests().size(), 2u);
}

TEST_F(ContentInfoPanelTest, OnlyTheLatestInfoLoadLands) {
  show(id_a);
  show(id_b);
  // This request was overtaken by the one for id_b, so its answer must neither show a name nor end
  // the loading state.
  respond(id_a, 200, R"({"summary":{"name":"stale"}})");
  EXPECT_EQ(first_card_text(), "Loading\u2026");
  respond(id_b, 200, R"({"summary":{"name":"fresh","kind":"png"}})");
  EXPECT_EQ(row("Content Info", "Name"), "fresh");

  // These renders add requests 2, 3 and 4, after 0 and 1 from above. Comparing ids alone would not
  // be enough to spot a late answer, because requests 2 and 4 are for the same id.
  show(id_a);  // back to the first key: its earlier load must not land either
  show(id_b);
  show(id_a);
  respond(id_b, 404, R"({"error":"late failure"})");
  EXPECT_EQ(first_card_text(), "Loading\u2026");
  EXPECT_EQ(row("On-chain / Technical", "Type"), "png");  // the info held so far stays while loading
  // Requests 2 and 4 are both open and share an address, so they are answered by index instead of
  // by a part of the address.
  app.transport.respond(2, 200, R"({"summary":{"name":"first again, early"}})");
  app.flush();
  EXPECT_EQ(first_card_text(), "Loading\u2026");
  app.transport.respond(4, 200, R"({"summary":{"name":"first again"}})");
  app.flush();
  EXPECT_EQ(row("Content Info", "Name"), "first again");
}

TEST_F(ContentInfoPanelTest, ALoadEndingAfterThePanelWasRemovedChangesNothing) {
  show(id_a, id_root);
  // Both loads are still open when the panel goes away; their answers must not bring any card
  // back.
  app.render(ui::h("aside"));
  respond("content-info", 200, full_info);
  respond("content-spec", 200, root_spec);
  EXPECT_EQ(app.dom.by_class("velkor-info-card").size(), 0u);
}

TEST_F(ContentInfoPanelTest, FailedInfoLoadsShowTheirMessageAndEmptyCards) {
  // One failing load and the message expected for it. A non-empty "error" text in the body wins;
  // without one, the message is built from the status, so a 503 gives "Request failed: 503".
  struct Case {
    int status;  // 0: transport failure with `body` as its description
    std::string body;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {404, R"({"ok":false,"error":"Inscription is not indexed yet."})", "Inscription is not indexed yet."},
      {503, R"({"ok":false})", "Request failed: 503"},
      {500, R"({"error":""})", "Request failed: 500"},
      {404, "<html>404</html>", "Response is not valid JSON"},  // the body is read before the status
      {200, "", "Unexpected end of JSON input"},
      {0, "Failed to fetch", "Failed to fetch"},
      {0, "", "Request failed."},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].shown);
    // The previous round ended on id_b, so this changes the key again and starts a new load of
    // id_a.
    show(id_a);
    respond("content-info", 200, full_info);  // a record is held before the failing load
    show(id_b);
    // Earlier rounds have left answered requests for id_b behind, so the one still open is looked
    // up first.
    app.transport.answer(app.transport.open_request(id_b), cases[i].status, cases[i].body);
    app.flush();
    // Child 0 of the card is its title, and the message follows it.
    NodeId message = app.dom.children(card("Content Info")).at(1);
    EXPECT_EQ(app.dom.text_content(message), cases[i].shown);
    EXPECT_TRUE(app.dom.has_class(message, "velkor-info-error"));
    // The record of id_a had filled these rows; a failure must empty them so that old data does
    // not appear under the new id.
    EXPECT_EQ(row("On-chain / Technical", "Type"), dash);
    EXPECT_EQ(row("On-chain / Technical", "Satpoint"), "-");
    EXPECT_EQ(row("Velkor Spec", "Detected"), "no");
    EXPECT_EQ(row("Velkor Spec", "Root ID"), id_b);
  }
}

TEST_F(ContentInfoPanelTest, ADifferentRootSpecIsLoadedAndShownInsteadOfTheInfosOwn) {
  // The spaces check that both ids are trimmed before they reach the paths and the Root ID row.
  show(" " + id_a + " ", " " + id_root + " ");
  EXPECT_EQ(paths(), (std::vector<std::string>{"/api/viewer-api/content-info/" + id_a,
                                               "/api/viewer-api/content-spec/" + id_root}));
  EXPECT_EQ(app.transport.requests()[1].request.cache, platform::CacheMode::NoStore);
  // The root spec is answered first, so the info arriving later must not replace it with its own
  // spec.
  respond("content-spec", 200, root_spec);
  respond("content-info", 200, full_info);
  EXPECT_EQ(row("Velkor Spec", "Root ID"), id_root);
  EXPECT_EQ(row("Velkor Spec", "Detected"), "yes");
  EXPECT_EQ(row("Velkor Spec", "Type"), "suitcase");
  EXPECT_EQ(row("Velkor Spec", "Serial"), "ROOT-7");
  // The missing height stays a dash and is not filled with the 2048 from the info's own spec: the
  // two specs are not merged.
  EXPECT_EQ(row("Velkor Spec", "Layout"), "1726.5 \u00d7 " + dash);
  EXPECT_EQ(row("Velkor Spec", "Slots"), "0");
}

TEST_F(ContentInfoPanelTest, WithoutALoadableRootSpecTheInfosOwnSpecIsShown) {
  // A root id that yields no usable spec. The first three cases must not send a spec request at
  // all: no root, a root equal to the inscription, and text that is not an inscription id.
  struct Case {
    std::optional<std::string> spec_id;
    std::size_t requests;
    int spec_status;  // of the content-spec answer, when one is requested
    std::string spec_body;
  };
  const std::vector<Case> cases = {
      {std::nullopt, 1, 0, ""},
      {id_a, 1, 0, ""},
      {"2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06a:0", 1, 0, ""},
      {id_root, 2, 404, R"({"detected":true,"spec":{"type":"not found"}})"},
      {id_root, 2, 200, "not json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec_id.value_or("(none)"));
    std::size_t before = app.transport.requests().size();
    show(id_a, c.spec_id);
    ASSERT_EQ(app.transport.requests().size() - before, c.requests);
    if (c.requests == 2) respond("content-spec", c.spec_status, c.spec_body);
    respond("content-info", 200, full_info);
    EXPECT_EQ(row("Velkor Spec", "Type"), "Velkor Card");
    // The Root ID row names the root that was asked for, even when the spec shown comes from the
    // info.
    EXPECT_EQ(row("Velkor Spec", "Root ID"), js::trim(c.spec_id.value_or(id_a)));
    // Removing the panel makes the next round mount a new one; with the same id_a still in place,
    // the info would not be requested again.
    app.render(ui::h("aside"));
  }
}

TEST_F(ContentInfoPanelTest, OnlyTheLatestRootSpecLoadLands) {
  // Swaps the index only: the 64 digits of id_b followed by i7 form another valid id.
  std::string other_root = id_b.substr(0, 64) + "i7";
  show(id_a, id_root);
  show(id_a, other_root);
  EXPECT_EQ(app.transport.requests().size(), 3u);  // the info is not loaded again
  // The info load is left unanswered here, so the root spec must show without waiting for it.
  respond(other_root, 200, R"({"spec":{"type":"latest"}})");
  respond(id_root, 200, R"({"spec":{"type":"stale"}})");
  EXPECT_EQ(row("Velkor Spec", "Type"), "latest");
}

TEST_F(ContentInfoPanelTest, RecordsWithWrongTypesShowFixedTexts) {
  show(id_a);
  // Numbers and booleans are printed even where text is expected, while arrays, objects, null and
  // empty text become a dash. So the name 404 shows as "404" and the owner 0 as "0", but the
  // postage object shows nothing of its 546.
  respond("content-info", 200, R"({
    "summary": {"name": 404, "collection": 7.5, "kind": ["a"], "postage": {"sats": 546}, "content_type": false},
    "head": {"number": {"value": 42}, "utxo": 12345, "owner": 0, "height": null, "timestamp": "", "satpoint": 99},
    "spec": {"detected": "no", "meta": {"type": 3, "serial": {}},
             "spec": {"layout": {"width": "2048", "height": {"px": 2048}}, "slotCount": [4]}}
  })");
  EXPECT_EQ(row("Content Info", "Name"), "404");
  EXPECT_EQ(row("Content Info", "Collection"), "7.5");
  EXPECT_EQ(row("Content Info", "Inscription"), dash);
  EXPECT_EQ(row("On-chain / Technical", "Type"), dash);
  EXPECT_EQ(row("On-chain / Technical", "Postage"), dash);
  EXPECT_EQ(row("On-chain / Technical", "Content type"), "false");
  EXPECT_EQ(row("On-chain / Technical", "UTXO / Output"), "12345");
  EXPECT_EQ(row("On-chain / Technical", "Owner"), "0");
  EXPECT_EQ(row("On-chain / Technical", "Height"), dash);
  EXPECT_EQ(row("On-chain / Technical", "Timestamp"), dash);
  EXPECT_EQ(row("On-chain / Technical", "Satpoint"), "99");
  EXPECT_EQ(row("Velkor Spec", "Detected"), "yes");  // a non-empty text is true-ish
  EXPECT_EQ(row("Velkor Spec", "Type"), "3");
  EXPECT_EQ(row("Velkor Spec", "Serial"), dash);  // a present meta value does not fall through
  // The width is given as text and is printed as it is; only the height, an object, turns into a
  // dash.
  EXPECT_EQ(row("Velkor Spec", "Layout"), "2048 \u00d7 " + dash);
  EXPECT_EQ(row("Velkor Spec", "Slots"), dash);

  // These bodies parse, but either the whole or its sections are not objects. They must look like
  // an empty record and not like a failed load.
  for (std::string body : {"[1,2]", "42", "\"text\"", "null", R"({"summary":"x","head":[1],"spec":7})"}) {
    SCOPED_TRACE(body);
    show(id_b);
    respond(id_b, 200, body);
    EXPECT_EQ(row("Content Info", "Name"), dash);
    EXPECT_EQ(row("On-chain / Technical", "Satpoint"), "-");
    EXPECT_EQ(row("Velkor Spec", "Detected"), "no");
    // Going back to id_a changes the key, so the next round loads id_b afresh.
    show(id_a);
    respond(id_a, 200, "{}");
  }
}

// Covers the formatting below the cards: blank text is kept as it is, 2048.0 prints as 2048, and
// large numbers switch to an exponent, as JavaScript prints them.
TEST(InfoValue, ShowsTextsNumbersAndBooleansAndADashForEverythingElse) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"null", "\u2014"},
      {"\"\"", "\u2014"},
      {"\"Trio #1\"", "Trio #1"},
      {"\" \"", " "},
      {"0", "0"},
      {"2048", "2048"},
      {"-3", "-3"},
      {"0.5", "0.5"},
      {"2048.0", "2048"},
      {"1e21", "1e+21"},
      {"123456789012", "123456789012"},
      {"true", "true"},
      {"false", "false"},
      {"[]", "\u2014"},
      {"[1]", "\u2014"},
      {"{}", "\u2014"},
  };
  for (const auto& [json, shown] : cases) {
    // Holds the parsed value while line_text reads it through a pointer. The result is
    // dereferenced unchecked, so each text in the table must be valid JSON.
    auto value = js::parse(json);
    EXPECT_EQ(shell::info_value(model::line_text(&*value)), shown) << json;
  }
  // A null pointer stands for a field that is absent and shows the same dash as a JSON null.
  EXPECT_EQ(shell::info_value(model::line_text(nullptr)), "\u2014");
}

// The form is 64 hex digits in either case, then i or I, then at least one digit, with nothing
// around it. Leading space is refused here, so trimming has to happen before the check.
TEST(InscriptionId, AcceptsOnlyTheExactForm) {
  const std::string txid = "2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06a";
  const std::vector<std::pair<std::string, bool>> cases = {
      {txid + "i0", true},
      {txid + "i123", true},
      {txid + "I7", true},
      {"ABCDEF" + txid.substr(6) + "i0", true},
      {txid + "i", false},
      {txid + "i-1", false},
      {txid + "i1a", false},
      {txid + ":0", false},
      {txid.substr(1) + "i0", false},
      {"0" + txid + "i0", false},
      {"g" + txid.substr(1) + "i0", false},
      {" " + txid + "i0", false},
      {"", false},
      {"6412379", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(shell::is_inscription_id(text), expected) << text;
}

}  // namespace

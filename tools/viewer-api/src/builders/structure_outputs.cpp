/*
 * Builds five small outputs that exercise how inscriptions sharing an output are read as a
 * structure: a plain grid, a two-faced case with and without content, a pair whose marker lies far
 * into the page, and a group with a repeated number. Each builder derives its ids from its own
 * txid seed, adds the records for each inscription, and ends with add_output using the same ids
 * and offsets. The inscription numbers of the five do not overlap.
 */
#include "builders/structure_outputs.h"

#include <string>
#include <vector>

#include "builders/builder_kit.h"
#include "builders/structure_kit.h"

namespace velkor::viewer_api {
namespace {

// A case base document: two layers given as data addresses (so they load from anywhere), a
// footer and a serial.
std::string case_base(const std::string& fill, const std::string& serial) {
  // The colour comes without its hash sign, which is written as %23 because a bare one would start
  // a fragment and cut the address short. Single quotes inside keep the double-quoted src
  // attribute intact.
  const std::string board =
      "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1726 1726'%3E%3Crect x='40' "
      "y='40' width='1646' height='1646' rx='90' fill='%23" +
      fill + "'/%3E%3C/svg%3E";
  const std::string window =
      "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1726 1726'%3E%3Crect x='390' "
      "y='550' width='946' height='946' rx='24' fill='none' stroke='%23ffffff' stroke-width='14'/%3E%3C/svg%3E";
  return "<!doctype html><html><body><img class=\"layer\" src=\"" + board + "\"><img class=\"layer\" src=\"" + window +
         "\"><div class=\"case-footer\"> VELKOR SAMPLE CASE </div><span id=\"case-serial\">" + serial +
         "</span></body></html>";
}

// The slot sits 10 units inside the window frame drawn by case_base: 390 + 10 = 400 across, 550 +
// 10 = 560 down, and 946 - 20 = 926 for the size. Change the two together.
Json case_spec() {
  return {{"layoutName", "case"},
          {"layout", {{"width", 1726}, {"height", 1726}}},
          {"slots", {{{"slot", 1}, {"x", 400}, {"y", 560}, {"w", 926}, {"h", 926}}}}};
}

// Front (marked front) and back (marked back in capitals and mixed quotation marks) at offset 0.
Status add_case_faces(FixtureSet& fixtures, const std::string& txid, long long number, const std::string& serial,
                      const std::vector<std::string>& items) {
  // Uses indexes 0 and 1 of the txid and the numbers `number` and `number + 1`. The caller still
  // has to call add_output, since only it knows what else the output holds.
  const std::string output = txid + ":0";
  const std::string front = inscription_id(txid, 0), back = inscription_id(txid, 1);
  // Items start as an explicit array so that a case without content still carries an empty list.
  // Only the front gets a composition and a spec; the back has a base and a marker.
  Json composition = {{"isComposition", true}, {"rootId", front}, {"spec", case_spec()}, {"items", Json::array()}};
  for (const auto& item : items) composition["items"].push_back({{"id", item}, {"slot", 1}});
  TRY(fixtures.add(Resource::ContentComposition, front, json_reply(200, composition)));
  for (const auto& [id, fill] : {std::pair{front, std::string("1d3b53")}, std::pair{back, std::string("3b1d53")}}) {
    const Reply base{.content_type = std::string(html_type), .body = case_base(fill, serial)};
    TRY(fixtures.add(Resource::Base, id, base));
  }
  TRY(add_marked_head(fixtures, front, R"(<meta name="velkor:side" content="front">)"));
  // The value also has spaces around it, so a reader has to trim it as well as ignore case.
  TRY(add_marked_head(fixtures, back, R"(<META NAME='VELKOR:SIDE' CONTENT="  Back ">)"));
  TRY(add_spec_inscription(fixtures, front, number, output, 0, case_spec()));
  return add_plain_inscription(fixtures, back, number + 1, output, 0);
}

Status add_case_pair(FixtureSet& fixtures) {
  const std::string txid = sample_txid("case-pair");
  const std::string content = inscription_id(txid, 2);
  // The content id goes into the composition as the item for slot 1, so it must be the same id
  // that is placed at offset 330 below.
  TRY(add_case_faces(fixtures, txid, 71'000'000, "VC-0001", {content}));
  const Json meta = {{"collection", {{"name", "Velkor Samples"}}},
                     {"item", {{"name", "Sample Card"}}},
                     {"traits", {{{"type", "Colour"}, {"value", "Turquoise"}}, {{"type", "Edition"}, {"value", 1}}}}};
  TRY(fixtures.add(Resource::CollectionMeta, content, json_reply(200, meta)));
  TRY(add_plain_inscription(fixtures, content, 71'000'002, txid + ":0", 330));
  return add_output(fixtures, txid + ":0",
                    {{inscription_id(txid, 0), 0}, {inscription_id(txid, 1), 0}, {content, 330}});
}

Status add_lone_case(FixtureSet& fixtures) {
  const std::string txid = sample_txid("case-alone");
  // No items: both faces exist, but the slot stays empty.
  TRY(add_case_faces(fixtures, txid, 71'000'010, "VC-0002", {}));
  return add_output(fixtures, txid + ":0", {{inscription_id(txid, 0), 0}, {inscription_id(txid, 1), 0}});
}

// A parent at 0 whose children at 200 and 400 both claim number 2, each with a partner before it.
Status add_duplicate_group(FixtureSet& fixtures) {
  const std::string txid = sample_txid("duplicate-group");
  const std::string output = txid + ":0";
  const Json parent = {{"groups", {{"level", "set"}, {"group", 1}, {"side", "+"}, {"childrenLevel", "item"}}}};
  // The group number is text here while the parent's is a number, and the level differs from
  // childrenLevel in case, so a reader has to accept both forms.
  const Json child = {{"groups", {{"level", "ITEM"}, {"group", "2"}, {"side", "+"}}},
                      {"displayedContent", {{"direction", "-"}, {"offset", 0}}}};
  std::vector<PlacedInscription> contents;
  for (int index = 0; index < 5; ++index) {
    const std::string id = inscription_id(txid, index);
    const long long offset = index * 100;
    const long long number = 71'000'020 + index;
    // Index 0 is tested first because it is even too and would otherwise get the child spec.
    // Indexes 2 and 4 become the children, 1 and 3 their plain partners.
    TRY(index == 0       ? add_spec_inscription(fixtures, id, number, output, offset, parent)
        : index % 2 == 0 ? add_spec_inscription(fixtures, id, number, output, offset, child)
                         : add_plain_inscription(fixtures, id, number, output, offset));
    contents.push_back({id, offset});
  }
  return add_output(fixtures, output, contents);
}

// Two inscriptions at one offset; the second's back marker lies past the first 131072 bytes, so a
// reader that asks for that range finds no marker and the pair is not made.
Status add_far_marker(FixtureSet& fixtures) {
  const std::string txid = sample_txid("far-marker");
  const std::string output = txid + ":0";
  // The comment alone is 140'007 bytes, already more than 131'072, and the marker follows it.
  const std::string padding = "<!--" + std::string(140'000, '.') + "-->";
  TRY(add_marked_head(fixtures, inscription_id(txid, 1), padding + R"(<meta name="velkor:side" content="back">)"));
  for (int index = 0; index < 2; ++index) {
    TRY(add_plain_inscription(fixtures, inscription_id(txid, index), 71'000'030 + index, output, 0));
  }
  return add_output(fixtures, output, {{inscription_id(txid, 0), 0}, {inscription_id(txid, 1), 0}});
}

Status add_grid_of_twelve(FixtureSet& fixtures) {
  const std::string txid = sample_txid("grid-12");
  std::vector<PlacedInscription> contents;
  for (int index = 0; index < 12; ++index) {
    // Stored first, then read back, so the inscription record and the output list share one id and
    // offset.
    contents.push_back({inscription_id(txid, index), index * postage});
    TRY(add_plain_inscription(fixtures, contents.back().id, 71'000'100 + index, txid + ":0", contents.back().offset));
  }
  return add_output(fixtures, txid + ":0", contents);
}

}  // namespace

Status build_structure_outputs(FixtureSet& fixtures, const std::filesystem::path&) {
  // The braced list needs one common type, so a builder added here must also take just the fixture
  // set and return Status.
  for (auto add : {add_grid_of_twelve, add_case_pair, add_lone_case, add_far_marker, add_duplicate_group}) {
    TRY(add(fixtures));
  }
  return success();
}

}  // namespace velkor::viewer_api

/*
 * Builds two outputs, each led by a root inscription whose spec names a runtime component,
 * followed by children that are paired with the plain inscriptions they display. The pictures come
 * first: their ids fill an Assets value, which the suitcase and the album then write into their
 * root specs. Within an output, inscription index, offset and list position rise together, and the
 * ids and offsets given to the inscription records are the ones handed to the closing add_output
 * call.
 */
#include "builders/runtime_outputs.h"

#include <string>
#include <vector>

#include "builders/builder_kit.h"
#include "builders/structure_kit.h"

namespace velkor::viewer_api {
namespace {

// Width and height equal the viewBox, so shapes are placed in units of a 2048 square. They go in
// unescaped and must already be well-formed SVG.
std::string picture(const std::string& shapes) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2048 2048\" width=\"2048\" height=\"2048\">" +
         shapes + "</svg>";
}

// The pictures both runtimes draw, as raw content of inscriptions outside any output.
struct Assets {
  // The order matters: add_assets fills these by position, and since all are strings, a swap here
  // would compile and give pictures to the wrong names.
  std::string storage, caseTemplate, lidClosed, lidOpen, cover, pageBackplate;
};

Status add_assets(FixtureSet& fixtures, Assets& assets) {
  const std::string txid = sample_txid("runtime-assets");
  assets = {inscription_id(txid, 0), inscription_id(txid, 1), inscription_id(txid, 2),
            inscription_id(txid, 3), inscription_id(txid, 4), inscription_id(txid, 5)};
  // The case template is written out in full because its 400 by 70 strip does not fit the square
  // that picture() draws.
  const std::vector<std::pair<std::string, std::string>> pictures = {
      {assets.storage, picture(R"(<rect x="60" y="940" width="1928" height="1040" rx="60" fill="#2b2118"/>)")},
      {assets.caseTemplate,
       "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 400 70\"><rect x=\"4\" y=\"4\" "
       "width=\"392\" height=\"62\" rx=\"10\" fill=\"#3aa6a0\" stroke=\"#0d3b38\" "
       "stroke-width=\"6\"/></svg>"},
      {assets.lidClosed, picture(R"(<rect x="60" y="40" width="1928" height="985" rx="60" fill="#5a4632"/>)")},
      {assets.lidOpen, picture(R"(<rect x="60" y="40" width="1928" height="985" rx="60" fill="#1b1410"/>)")},
      {assets.cover, picture(R"(<rect x="30" y="30" width="1988" height="1988" rx="40" fill="#6b1e2c"/>)"
                             R"(<text x="1024" y="1060" font-size="160" text-anchor="middle" fill="#f4e3c1">)"
                             R"(ALBUM</text>)")},
      {assets.pageBackplate, picture(R"(<rect x="20" y="20" width="2008" height="2008" rx="30" fill="#efe6d2"/>)")},
  };
  for (const auto& [id, svg] : pictures) {
    TRY(add_svg_asset(fixtures, id, svg));
  }
  return success();
}

// Numbers 1 to 30 in a scrambled offset order, so that the runtime's own ordering shows.
int suitcase_number(int position) { return (position * 7) % 30 + 1; }

// Root at 0; child k at offset (2k+1) postages, showing the plain inscription after it.
Status add_suitcase(FixtureSet& fixtures, const Assets& assets) {
  const std::string txid = sample_txid("suitcase-30");
  const std::string output = txid + ":0";
  // Four columns of six: children 25 to 30 have no storage slot.
  const Json root = {{"runtime", {{"component", "velkor-suitcase"}, {"shelf", {{"virtualWindow", 6}}}}},
                     {"render", {{"storage", {{"geometry", {{"rows", 6}, {"topY", 1500}, {"stepY", 72}}}}}}},
                     {"assets",
                      {{"storage", assets.storage},
                       {"caseTemplate", assets.caseTemplate},
                       {"lidClosed", assets.lidClosed},
                       {"lidOpen", assets.lidOpen}}},
                     {"groups", {{"level", "SUITCASE"}, {"group", 1}, {"side", "+"}, {"childrenLevel", "CASE"}}}};
  // Starts with the root and grows in offset order to 61 entries: the root and 30 pairs.
  std::vector<PlacedInscription> contents{{inscription_id(txid, 0), 0}};
  TRY(add_spec_inscription(fixtures, contents[0].id, 71'001'000, output, 0, root));
  for (int position = 0; position < 30; ++position) {
    // Positions 0 to 5 give 1, 8, 15, 22, 29, 6. As 7 and 30 share no factor, each number from 1
    // to 30 comes up once.
    const int number = suitcase_number(position);
    // Position 0 takes indexes 1 and 2, position 29 takes 59 and 60, so no pair overlaps another
    // or the root at 0.
    const PlacedInscription child{inscription_id(txid, 2 * position + 1), (2 * position + 1) * postage};
    const PlacedInscription shown{inscription_id(txid, 2 * position + 2), (2 * position + 2) * postage};
    const Json spec = {{"groups", {{"level", "CASE"}, {"group", number}, {"side", "+"}}},
                       {"displayedContent", {{"direction", "+"}, {"offset", 0}}},
                       {"serial", "VS-" + std::to_string(1000 + number)}};
    // Both inscription numbers follow the group number, not the position: position 1 has group 8
    // and gives 71'001'108 and 71'001'208.
    TRY(add_spec_inscription(fixtures, child.id, 71'001'100 + number, output, child.offset, spec));
    TRY(add_plain_inscription(fixtures, shown.id, 71'001'200 + number, output, shown.offset));
    contents.push_back(child);
    contents.push_back(shown);
  }
  return add_output(fixtures, output, contents);
}

// Root at 0 without a group number; page n at offset 2n postages shows the plain inscription before it.
Status add_album(FixtureSet& fixtures, const Assets& assets) {
  const std::string txid = sample_txid("album-8");
  const std::string output = txid + ":0";
  const Json root = {{"runtime", {{"component", "Velkor Album"}}},
                     {"assets", {{"cover", assets.cover}, {"pageBackplate", assets.pageBackplate}}},
                     {"groups", {{"level", "album"}, {"side", "+"}, {"childrenLevel", "page"}}}};
  std::vector<PlacedInscription> contents{{inscription_id(txid, 0), 0}};
  TRY(add_spec_inscription(fixtures, contents[0].id, 71'002'000, output, 0, root));
  for (int number = 1; number <= 8; ++number) {
    // Page 1 uses index 1 for the shown inscription and 2 for the page; page 8 uses 15 and 16.
    const PlacedInscription shown{inscription_id(txid, 2 * number - 1), (2 * number - 1) * postage};
    const PlacedInscription page{inscription_id(txid, 2 * number), 2 * number * postage};
    // Direction "-" points backwards, the reverse of the suitcase, so the shown inscription must
    // keep the lower offset. The level is in capitals while the root's childrenLevel is not, so
    // linking them takes a comparison that ignores case.
    const Json spec = {{"groups", {{"level", "PAGE"}, {"group", number}, {"side", "+"}}},
                       {"displayedContent", {{"direction", "-"}, {"offset", 0}}}};
    TRY(add_plain_inscription(fixtures, shown.id, 71'002'200 + number, output, shown.offset));
    TRY(add_spec_inscription(fixtures, page.id, 71'002'100 + number, output, page.offset, spec));
    contents.push_back(shown);
    contents.push_back(page);
  }
  return add_output(fixtures, output, contents);
}

}  // namespace

Status build_runtime_outputs(FixtureSet& fixtures, const std::filesystem::path&) {
  Assets assets;
  // Must run before the two builders below, which would otherwise write empty ids into their root
  // specs.
  TRY(add_assets(fixtures, assets));
  TRY(add_suitcase(fixtures, assets));
  return add_album(fixtures, assets);
}

}  // namespace velkor::viewer_api

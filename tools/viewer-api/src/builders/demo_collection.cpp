/*
 * Builds the demo collection from the files under files/demo. Constant tables describe batches of
 * pieces; add_series turns each batch into one transaction whose single output carries all its
 * pieces. Further steps then give some pieces the specs, compositions and child lists that make
 * them an album, a suitcase, a graded case, a triptych and a contact sheet. These refer to pieces
 * by series and index, and ids are computed from the same pair, so the order of the table rows is
 * part of the data.
 */
#include "builders/demo_collection.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "builders/builder_kit.h"
#include "builders/demo_piece.h"
#include "builders/structure_kit.h"
#include "fixture_values.h"

namespace velkor::viewer_api {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view demo_folder = "files/demo";
// One file stands for all installed libraries: if it is there, the build goes on.
constexpr std::string_view library_probe = "files/demo/libraries/node_modules/p5/lib/p5.min.js";

struct Entry {
  std::string_view name;
  std::string_view file;  // under files/demo/
  std::string_view medium;
};

// One batch: inscribed in one transaction and sitting in its output, one postage apart unless
// `offsets` places them.
struct Series {
  // The transaction id, and with it the id of every piece in the batch, is derived from this text.
  std::string_view seed;
  std::string_view name;
  // Pieces are numbered upwards from here. The series start 100 apart, so one with more than 100
  // entries would run into the next one's numbers.
  long long first_number;
  std::span<const Entry> entries;
  // If given, it needs one offset per entry, because offset_in indexes it without a check.
  std::span<const long long> offsets = {};
};

constexpr Entry libraries[] = {
    {"p5.js 1.11.13", "libraries/node_modules/p5/lib/p5.min.js", "JavaScript library"},
    {"three.js r187 core", "libraries/node_modules/three/build/three.core.js", "JavaScript library"},
    {"three.js r187", "libraries/node_modules/three/build/three.module.js", "JavaScript library"},
    {"Chime", "sound/chime.wav", "WAV"},
};
// Entry 0 is the album's root and the others are its pages. The contact sheet is addressed by its
// index, 8, so a row inserted before it shifts that reference.
constexpr Entry sketchbook[] = {
    {"Sketchbook", "art/album-cover.svg", "SVG"},
    {"Flow Field", "sketches/flow-field.html", "p5.js"},
    {"Orbits", "sketches/orbits.html", "p5.js"},
    {"Truchet", "sketches/truchet.html", "p5.js"},
    {"Crystal", "sketches/crystal.html", "three.js"},
    {"Knot", "sketches/knot.html", "three.js"},
    {"Sunrise", "sketches/sunrise.html", "CSS"},
    {"Bell", "sketches/bell.html", "HTML + WAV"},
    {"Contact Sheet", "sketches/contact-sheet.html", "HTML"},
};
// Entry 0 is the suitcase's root; the six after it become its cases.
constexpr Entry icons[] = {
    {"Travel Case", "art/suitcase-lid.svg", "SVG"}, {"Clear Sky", "icons/weather-clear.svg", "SVG"},
    {"Storm", "icons/weather-storm.svg", "SVG"},    {"Globe", "icons/applications-internet.svg", "SVG"},
    {"Smile", "icons/face-smile.svg", "SVG"},       {"Camera", "icons/camera-photo.svg", "SVG"},
    {"Gamepad", "icons/input-gaming.svg", "SVG"},
};
// add_graded_case takes these by index: 0 is the front, 1 the back and 2 the picture inside.
constexpr Entry graded[] = {
    {"Graded Case (front)", "case/front.html", "HTML"},
    {"Graded Case (back)", "case/back.html", "HTML"},
    {"Nebula", "pictures/nebula.webp", "WebP"},
};
// The case's two faces share one sat; its content lies further on.
constexpr long long graded_offsets[] = {0, 0, 330};
constexpr Entry words[] = {
    {"Chancellor", "words/chancellor.txt", "Text"},
    {"Hope", "words/hope.txt", "Text"},
    {"VLKR deploy", "words/deploy.json", "JSON"},
    {"velkor.sats", "words/name.json", "JSON"},
};
// The triptych picks three of these by index, and the contact sheet lists them all, so a picture
// added here appears on the sheet as well.
constexpr Entry pictures[] = {
    {"Plasma", "pictures/plasma.png", "PNG"}, {"Dunes", "pictures/dunes.png", "PNG"},
    {"Tiles", "pictures/tiles.png", "PNG"},   {"Aurora", "pictures/aurora.webp", "WebP"},
    {"Moire", "pictures/moire.webp", "WebP"},
};
constexpr Entry triptych[] = {
    {"Triptych", "pictures/triptych.png", "PNG"},
};
// The first four are named by index in the album's and suitcase's assets: page backplate, storage,
// case template and open lid.
constexpr Entry art[] = {
    {"Sketchbook pages", "art/album-pages.svg", "SVG"},  {"Suitcase lining", "art/suitcase-storage.svg", "SVG"},
    {"Case in storage", "art/suitcase-case.svg", "SVG"}, {"Suitcase lid lining", "art/suitcase-lid-open.svg", "SVG"},
    {"Case shell (front)", "art/case-front.svg", "SVG"}, {"Case shell (back)", "art/case-back.svg", "SVG"},
    {"Case seal", "art/case-seal.svg", "SVG"},
};

// Each value is a position in all_series and must keep the same order as its rows; otherwise id_in
// would quietly name pieces of another batch.
enum SeriesIndex {
  LibrarySeries,
  AlbumSeries,
  SuitcaseSeries,
  CaseSeries,
  WordSeries,
  PictureSeries,
  CompositionSeries,
  ArtSeries
};

constexpr Series all_series[] = {
    {"demo-libraries", "Libraries", 7'410'001, libraries},
    {"demo-album", "Sketchbook", 7'410'101, sketchbook},
    {"demo-suitcase", "Icons", 7'410'201, icons},
    {"demo-case", "Graded", 7'410'301, graded, graded_offsets},
    {"demo-words", "Words", 7'410'401, words},
    {"demo-pictures", "Pictures", 7'410'501, pictures},
    {"demo-composition", "Triptych", 7'410'601, triptych},
    {"demo-art", "Printed art", 7'410'701, art},
};

// Must give the same id that add_series stores for this entry, which holds as long as both use the
// series' seed and the entry's position. The index is not checked, so a wrong one yields an id
// that nothing is stored under.
std::string id_in(SeriesIndex series, int index) {
  return sample_txid(all_series[series].seed) + "i" + std::to_string(index);
}

// Without explicit offsets the entry at index 3 sits at 30,000; in the graded batch index 2 sits
// at 330.
long long offset_in(const Series& series, int index) {
  return series.offsets.empty() ? index * postage : series.offsets[index];
}

// Stores each piece, then the output that holds them, using the same offsets for both. The first
// failure is returned at once, and pieces added before it stay in the set.
Status add_series(FixtureSet& fixtures, const fs::path& dir, const Series& series) {
  const std::string txid = sample_txid(series.seed);
  const std::string output = txid + ":0";
  std::vector<PlacedInscription> contents;
  for (int index = 0; index < static_cast<int>(series.entries.size()); ++index) {
    const Entry& entry = series.entries[index];
    // For Orbits, index 2 of the sketchbook, this gives an id ending in i2, number 7,410,103 and
    // offset 20,000.
    const DemoPiece piece{.id = inscription_id(txid, index),
                          .number = series.first_number + index,
                          .name = std::string(entry.name),
                          .file = std::string(demo_folder) + "/" + std::string(entry.file),
                          .medium = std::string(entry.medium),
                          .series = std::string(series.name),
                          .output = output,
                          .offset = offset_in(series, index)};
    TRY(add_demo_piece(fixtures, dir, piece));
    contents.push_back({piece.id, piece.offset});
  }
  return add_output(fixtures, output, contents);
}

// A child that shows itself: its partner is the child (relation offset -1).
Json child_spec(std::string_view level, int number) {
  return {{"groups", {{"level", level}, {"group", number}, {"side", "+"}}},
          {"displayedContent", {{"direction", "+"}, {"offset", -1}}}};
}

// Gives every entry after the first a child spec; entry 0 is skipped because it is the root, whose
// spec the caller adds. A child's index serves as its group number too. An empty prefix leaves the
// serial out.
Status add_children_specs(FixtureSet& fixtures, SeriesIndex series, std::string_view level,
                          std::string_view serial_prefix) {
  for (int number = 1; number < static_cast<int>(all_series[series].entries.size()); ++number) {
    Json spec = child_spec(level, number);
    // Adding 1000 keeps the digits at four: the six icons get VD-1001 to VD-1006.
    if (!serial_prefix.empty()) spec["serial"] = std::string(serial_prefix) + std::to_string(1000 + number);
    TRY(add_confirmed_spec(fixtures, id_in(series, number), spec));
  }
  return success();
}

// The album's cover is its root's own content; its pages are the sketches.
Status add_album(FixtureSet& fixtures) {
  const std::string root = id_in(AlbumSeries, 0);
  // The cover points back at the root's own id, while the backplate comes from the printed art
  // batch.
  const Json spec = {{"type", "Velkor Album"},
                     {"serial", "VA-0001"},
                     {"runtime", {{"component", "Velkor Album"}}},
                     {"assets", {{"cover", root}, {"pageBackplate", id_in(ArtSeries, 0)}}},
                     {"groups", {{"level", "album"}, {"side", "+"}, {"childrenLevel", "page"}}}};
  TRY(add_confirmed_spec(fixtures, root, spec));
  return add_children_specs(fixtures, AlbumSeries, "PAGE", "");
}

// The suitcase's closed lid is its root's own content; its cases are the icons, two columns of three.
Status add_suitcase(FixtureSet& fixtures) {
  const std::string root = id_in(SuitcaseSeries, 0);
  // Two columns and three rows make six places, as many as the icons that become cases. With topY
  // 1380 and stepY 150 the rows lie at 1380, 1530 and 1680. More icons would need more places here
  // and a larger virtualWindow.
  const Json spec = {
      {"type", "Velkor Suitcase"},
      {"serial", "VS-0001"},
      {"runtime", {{"component", "velkor-suitcase"}, {"shelf", {{"virtualWindow", 6}}}}},
      {"render", {{"storage", {{"geometry", {{"xCols", {613, 1033}}, {"rows", 3}, {"topY", 1380}, {"stepY", 150}}}}}}},
      {"assets",
       {{"storage", id_in(ArtSeries, 1)},
        {"caseTemplate", id_in(ArtSeries, 2)},
        {"lidClosed", root},
        {"lidOpen", id_in(ArtSeries, 3)}}},
      {"groups", {{"level", "SUITCASE"}, {"group", 1}, {"side", "+"}, {"childrenLevel", "CASE"}}}};
  TRY(add_confirmed_spec(fixtures, root, spec));
  return add_children_specs(fixtures, SuitcaseSeries, "CASE", "VD-");
}

// The area uses the same units as the layout's width and height. The graded case and the triptych
// share one label template and differ only in where it goes.
Json label_of(int x, int y, int w, int h) {
  return {{"area", {{"x", x}, {"y", y}, {"w", w}, {"h", h}}}, {"template", {{"id", "velkor-case-label-v1"}}}};
}

// Items fill slots in the order given, counted from 1, so items[0] goes into slot 1. The order and
// number must match the slots in the spec, which is copied into the composition; callers pass the
// very spec they stored for the root.
Json composition_of(const std::string& root, const Json& spec, const std::vector<std::string>& items) {
  Json composition = {{"isComposition", true}, {"rootId", root}, {"spec", spec}, {"items", Json::array()}};
  for (std::size_t slot = 0; slot < items.size(); ++slot) {
    composition["items"].push_back({{"id", items[slot]}, {"slot", slot + 1}});
  }
  return composition;
}

// The graded case: its faces carry side markers in their content, its surfaces are printed case
// art, and it holds the Nebula picture.
Status add_graded_case(FixtureSet& fixtures, const fs::path& dir) {
  const std::string front = id_in(CaseSeries, 0), back = id_in(CaseSeries, 1);
  // The slot reaches from y 529 to 1553 and the label from 1580 to 1700, so the two do not overlap
  // and both fit in the 1726 square.
  const Json spec = {{"layoutName", "case"},
                     {"type", "Velkor Graded Case"},
                     {"serial", "VG-0042"},
                     {"layout", {{"width", 1726}, {"height", 1726}}},
                     {"slots", {{{"slot", 1}, {"x", 350}, {"y", 529}, {"w", 1024}, {"h", 1024}}}},
                     {"label", label_of(300, 1580, 1126, 120)}};
  TRY(add_confirmed_spec(fixtures, front, spec));
  // Only the front is a composition root and has a spec; the back gets just its base document
  // below.
  const Json composition = composition_of(front, spec, {id_in(CaseSeries, 2)});
  TRY(fixtures.add(Resource::ContentComposition, front, json_reply(200, composition)));
  // Each face also gets a base document, which the API sends in place of the frame when the case
  // base view is asked for. A file that cannot be read ends the build with its error.
  for (const auto& [id, file] : {std::pair{front, "case/front-base.html"}, std::pair{back, "case/back-base.html"}}) {
    TRY(fixtures.add(Resource::Base, id,
                     TRY(read_document(Json{{"file", std::string(demo_folder) + "/" + file}}, dir))));
  }
  return success();
}

// Three pictures hung on the Triptych's wall, with its label on the plaque below them.
Status add_triptych(FixtureSet& fixtures) {
  const std::string root = id_in(CompositionSeries, 0);
  Json slots = Json::array();
  for (int slot = 1; slot <= 3; ++slot) {
    // The pictures start at x 104, 744 and 1384. Each is 560 wide, which leaves gaps of 80 and, as
    // the last ends at 1944, the same margin of 104 on both sides of the 2048 layout.
    slots.push_back({{"slot", slot}, {"x", 104 + (slot - 1) * 640}, {"y", 400}, {"w", 560}, {"h", 560}});
  }
  // The label is centred, with 360 free on either side of its 1328, and starts at y 1290, below
  // the pictures' lower edge at 960. slotCount has to agree with the loop above and with the three
  // items below.
  const Json spec = {{"type", "Velkor Triptych"},
                     {"layout", {{"width", 2048}, {"height", 2048}}},
                     {"slotCount", 3},
                     {"slots", slots},
                     {"label", label_of(360, 1290, 1328, 220)}};
  TRY(add_confirmed_spec(fixtures, root, spec));
  // From slot 1 to slot 3 these are Aurora, Plasma and Moire. They stay in the pictures batch and
  // its output; the composition only names their ids.
  const Json composition =
      composition_of(root, spec, {id_in(PictureSeries, 3), id_in(PictureSeries, 0), id_in(PictureSeries, 4)});
  return fixtures.add(Resource::ContentComposition, root, json_reply(200, composition));
}

// The contact sheet lists its children through the recursive children lookup: the pictures.
Status add_contact_sheet_children(FixtureSet& fixtures) {
  Json ids = Json::array();
  for (int index = 0; index < static_cast<int>(std::size(pictures)); ++index)
    ids.push_back(id_in(PictureSeries, index));
  // All ids fit on page 0, and more is false so that a reader does not ask for another page.
  const Json children = {{"ids", ids}, {"more", false}, {"page", 0}};
  // Stored under the contact sheet's own id, which is entry 8 of the sketchbook.
  return fixtures.add(Resource::Children, id_in(AlbumSeries, 8), json_reply(200, children));
}

}  // namespace

Status build_demo_collection(FixtureSet& fixtures, const fs::path& fixtures_dir) {
  // A fixtures folder without the demo is valid: nothing is added and the build succeeds. A demo
  // folder without its libraries is an error, found before anything is added.
  if (!fs::is_directory(fixtures_dir / demo_folder)) return success();
  if (!fs::is_regular_file(fixtures_dir / library_probe)) {
    return Error{"the demo's libraries are not installed: run scripts/install-deps (npm ci in " +
                 (fixtures_dir / demo_folder / "libraries").string() + ")"};
  }
  // Every batch gets its pieces and output here; the steps after the loop only add records for
  // pieces that need more than that.
  for (const Series& series : all_series) {
    TRY(add_series(fixtures, fixtures_dir, series));
  }
  TRY(add_album(fixtures));
  TRY(add_suitcase(fixtures));
  TRY(add_graded_case(fixtures, fixtures_dir));
  TRY(add_triptych(fixtures));
  return add_contact_sheet_children(fixtures);
}

}  // namespace velkor::viewer_api

#include "builders/demo_piece.h"

#include "builders/builder_kit.h"
#include "fixture_values.h"
#include "inscription_content.h"
#include "utc_text.h"

namespace velkor::viewer_api {
namespace {

// The summary's `kind`, as the info panel's Type row shows it.
std::string kind_of(std::string_view type) {
  if (type.starts_with("image/")) return "image";
  if (type.starts_with("audio/")) return "audio";
  if (type.starts_with("text/html")) return "html";
  if (type.starts_with("text/javascript")) return "javascript";
  if (type.starts_with("application/json")) return "json";
  return "text";
}

// Block height and time grow with the number, one block apart, as a batch inscribed in a row.
constexpr long long first_height = 871'000;
constexpr long long first_time = 1'732'000'000;  // 2024-11-19
constexpr long long block_seconds = 600;

Json info_of(const DemoPiece& piece, const std::string& type, long long block) {
  const std::string satpoint = piece.output + ":" + std::to_string(piece.offset);
  return {{"summary",
           {{"name", piece.name},
            {"collection", demo_collection},
            {"kind", kind_of(type)},
            {"postage", 546},
            {"content_type", type}}},
          {"head",
           {{"number", piece.number},
            {"utxo", piece.output},
            {"satpoint", satpoint},
            {"owner", "bc1p" + sample_txid("owner-" + piece.series).substr(0, 58)},
            {"height", first_height + block},
            {"timestamp", utc_text(first_time + block * block_seconds)},
            {"contentType", type}}}};
}

// What the trait label prints: a score and rank that differ from piece to piece, always the same.
Json summary_of(const DemoPiece& piece) {
  return {{"display",
           {{"collection", demo_collection}, {"item", piece.name}, {"number", "#" + std::to_string(piece.number)}}},
          {"traitScore",
           {{"score", 52.5 + static_cast<double>(piece.number * 37 % 47)},
            {"rank", piece.number * 13 % 40 + 1},
            {"rankTotal", 40},
            {"state", "Mint"}}}};
}

Json collection_meta_of(const DemoPiece& piece) {
  return {{"collection", {{"name", demo_collection}}},
          {"item", {{"name", piece.name}}},
          {"traits", {{{"type", "Medium"}, {"value", piece.medium}}, {{"type", "Series"}, {"value", piece.series}}}}};
}

}  // namespace

Status add_demo_piece(FixtureSet& fixtures, const std::filesystem::path& fixtures_dir, const DemoPiece& piece) {
  auto content = read_document(Json{{"file", piece.file}}, fixtures_dir);
  if (!content.ok()) return Error{piece.name + ": " + content.error().message};
  const std::string type = content.value().content_type;
  TRY(add_inscription_content(fixtures, piece.id, std::move(content.value())));

  const long long block = piece.number % 1000;
  const Json resolved = {
      {"ok", true}, {"kind", "inscription"}, {"id", piece.id}, {"contentIds", {piece.id}}, {"number", piece.number}};
  for (auto [resource, body] :
       {std::pair{Resource::ContentInfo, info_of(piece, type, block)},
        std::pair{Resource::ContentSummary, summary_of(piece)},
        std::pair{Resource::CollectionMeta, collection_meta_of(piece)}, std::pair{Resource::Resolve, resolved}}) {
    TRY(fixtures.add(resource, piece.id, json_reply(200, body)));
  }
  TRY(fixtures.add_alias(Resource::Resolve, std::to_string(piece.number), piece.id));
  // Pieces that share a sat (a case's two faces): the satpoint names the first of them.
  const std::string satpoint = piece.output + ":" + std::to_string(piece.offset);
  if (fixtures.contains(Resource::Resolve, satpoint)) return success();
  return fixtures.add_alias(Resource::Resolve, satpoint, piece.id);
}

}  // namespace velkor::viewer_api

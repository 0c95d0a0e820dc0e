/*
 * Turns inscription records into the JSON answers of the viewer API, without keeping state or
 * doing I/O. placed_in filters and orders the inscriptions of one output, and output_resolve and
 * content_offsets keep the order of the list they are given. Two small helpers build the numbered
 * names, so content_info and collection_meta word a collection alike. Absent optional values
 * become JSON null in content_info, so its keys are the same for every inscription.
 */
#include "viewer_records.h"

#include <algorithm>
#include <string_view>

#include "../utc_text.h"

namespace velkor::viewer_api {
namespace {

using Json = nlohmann::json;

template <typename T>
Json or_null(const std::optional<T>& value) {
  // Json() is null, and wrapping the value gives both arms of the conditional one type.
  return value ? Json(*value) : Json();
}

// A negative number keeps its sign after the mark: -5 gives "#-5".
std::string number_text(std::int64_t number) { return "#" + std::to_string(number); }

std::string collection_name(const OrdInscription& parent) { return "Children of " + number_text(parent.number); }

// A word for what the content is, from its media type.
std::string content_kind(const std::optional<std::string>& content_type) {
  // A missing type is "unknown", while a type that is given but matches nothing below ends as
  // "binary".
  if (!content_type) return "unknown";
  const std::string_view type = *content_type;
  // These three tests must come before the loop, which would call "text/html" plain "text" and
  // "image/svg+xml" plain "image". Matching by prefix lets parameters follow, so
  // "text/html;charset=utf-8" is still "html".
  if (type.starts_with("text/html")) return "html";
  if (type.starts_with("image/svg")) return "svg";
  if (type.starts_with("application/json")) return "json";
  for (const std::string_view top : {"image", "text", "audio", "video", "model", "font"}) {
    // The slash makes the whole top-level type match: "font/woff2" gives "font", but "fontlike/x"
    // does not.
    if (type.starts_with(std::string(top) + "/")) return std::string(top);
  }
  return "binary";
}

}  // namespace

std::vector<PlacedInscription> placed_in(const std::string& output, const std::vector<OrdInscription>& inscriptions) {
  std::vector<PlacedInscription> placed;
  for (const OrdInscription& inscription : inscriptions) {
    // The satpoint is tested before it is read; an inscription without one counts as not placed
    // here.
    if (inscription.satpoint && inscription.satpoint->output == output) {
      placed.push_back({inscription.id, inscription.satpoint->offset});
    }
  }
  // The sort has to be stable to keep the given order on ties: offsets 546, 0, 0 become 0, 0, 546,
  // with the two zeros in their incoming order.
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
  return placed;
}

Json inscription_resolve(const OrdInscription& inscription) {
  return {{"ok", true},
          {"kind", "inscription"},
          {"id", inscription.id},
          {"contentIds", Json::array({inscription.id})},
          {"number", inscription.number}};
}

Json output_resolve(const std::string& output, const std::vector<PlacedInscription>& placed) {
  // Starting from explicit arrays makes an output without inscriptions answer [] rather than null.
  Json ids = Json::array();
  Json contents = Json::array();
  for (const PlacedInscription& item : placed) {
    ids.push_back(item.id);
    contents.push_back({{"id", item.id}, {"offset", item.offset}});
  }
  // Both lists come from one loop, so the same index in each means the same inscription.
  return {{"ok", true}, {"kind", "utxo"}, {"utxo", output}, {"contentIds", ids}, {"contents", contents}};
}

Json resolve_failure(const std::string& message) { return {{"ok", false}, {"error", message}}; }

Json content_offsets(const std::vector<PlacedInscription>& placed) {
  Json entries = Json::array();
  for (const PlacedInscription& item : placed) entries.push_back({{"id", item.id}, {"offset", item.offset}});
  return {{"entries", entries}};
}

Json content_info(const OrdInscription& inscription, const std::optional<OrdInscription>& parent) {
  const Json timestamp = inscription.timestamp ? Json(utc_text(*inscription.timestamp)) : Json();
  // Without a parent this is null, both as the summary's collection and as the meta's
  // collection_name.
  const Json collection = parent ? Json(collection_name(*parent)) : Json();
  const std::string name = "Inscription " + number_text(inscription.number);
  // The head's utxo and satpoint come from the same optional, so they are null together. The
  // satpoint text is the output with the offset appended: offset 330 in output "ab:0" reads
  // "ab:0:330".
  return {
      {"summary",
       {{"name", name},
        {"collection", collection},
        {"kind", content_kind(inscription.content_type)},
        {"postage", or_null(inscription.value)},
        {"content_type", or_null(inscription.content_type)},
        {"height", or_null(inscription.height)},
        {"timestamp", timestamp}}},
      {"head",
       {{"number", inscription.number},
        {"utxo", inscription.satpoint ? Json(inscription.satpoint->output) : Json()},
        {"owner", or_null(inscription.address)},
        {"height", or_null(inscription.height)},
        {"timestamp", timestamp},
        {"satpoint", inscription.satpoint
                         ? Json(inscription.satpoint->output + ":" + std::to_string(inscription.satpoint->offset))
                         : Json()},
        {"contentType", or_null(inscription.content_type)}}},
      {"meta", {{"number", inscription.number}, {"name", name}, {"collection_name", collection}}},
  };
}

Json collection_meta(const OrdInscription& inscription, const OrdInscription& parent) {
  return {{"collection", {{"id", parent.id}, {"name", collection_name(parent)}}},
          {"item", {{"id", inscription.id}, {"name", "Inscription " + number_text(inscription.number)}}},
          {"traits", Json::array()}};
}

}  // namespace velkor::viewer_api

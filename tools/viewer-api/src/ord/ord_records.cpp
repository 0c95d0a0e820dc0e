/*
 * Turns ord's JSON into typed records without throwing on absent or wrongly typed fields. The
 * small field readers give nothing for such a field, and each record reader decides which of those
 * gaps make the whole record unreadable. An empty result therefore means the required shape was
 * missing, which the gateway reports as an error rather than as an unknown inscription or output.
 */
#include "ord_records.h"

#include <charconv>

#include "viewer_input.h"

namespace velkor::viewer_api {
namespace {

using Json = nlohmann::json;

// Accepts signed and unsigned JSON integers; a null, a string or a fraction such as 1.5 reads as
// absent.
template <typename T>
std::optional<T> number_field(const Json& record, const char* name) {
  const auto found = record.find(name);
  if (found == record.end() || !found->is_number_integer()) return std::nullopt;
  return found->get<T>();
}

std::optional<std::string> text_field(const Json& record, const char* name) {
  const auto found = record.find(name);
  if (found == record.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Anything but an array gives an empty list, and items that are not text are skipped.
std::vector<std::string> texts(const Json& list) {
  std::vector<std::string> values;
  if (!list.is_array()) return values;
  for (const Json& item : list) {
    if (item.is_string()) values.push_back(item.get<std::string>());
  }
  return values;
}

}  // namespace

// Splits at the last colon, because the output before it has a colon of its own: "<txid>:1:330"
// gives output "<txid>:1" and offset 330.
std::optional<Satpoint> read_satpoint(std::string_view text) {
  const auto last_colon = text.rfind(':');
  if (last_colon == std::string_view::npos || !is_output(text.substr(0, last_colon))) return std::nullopt;
  const std::string_view offset = text.substr(last_colon + 1);
  Satpoint satpoint{.output = std::string(text.substr(0, last_colon))};
  const auto [end, error] = std::from_chars(offset.data(), offset.data() + offset.size(), satpoint.offset);
  // The end check refuses trailing characters such as "330x", where from_chars would stop early
  // yet report success; an offset too large for 64 bits comes back as an error.
  if (offset.empty() || error != std::errc() || end != offset.data() + offset.size()) return std::nullopt;
  return satpoint;
}

std::optional<OrdInscription> read_ord_inscription(const Json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto id = text_field(record, "id");
  const auto number = number_field<std::int64_t>(record, "number");
  if (!id || !number) return std::nullopt;
  OrdInscription inscription{.id = *id, .number = *number};
  inscription.content_type = text_field(record, "content_type");
  inscription.content_length = number_field<std::uint64_t>(record, "content_length");
  inscription.height = number_field<std::int64_t>(record, "height");
  inscription.timestamp = number_field<std::int64_t>(record, "timestamp");
  // A satpoint that does not parse leaves the field empty and keeps the rest of the record.
  if (const auto satpoint = text_field(record, "satpoint")) inscription.satpoint = read_satpoint(*satpoint);
  inscription.address = text_field(record, "address");
  inscription.value = number_field<std::uint64_t>(record, "value");
  // The contains() check must come first: operator[] on a const Json object is undefined for a
  // missing key.
  if (record.contains("parents")) inscription.parents = texts(record["parents"]);
  return inscription;
}

std::optional<OrdOutput> read_ord_output(const Json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto inscriptions = record.find("inscriptions");
  // A missing list fails the record, while null passes and texts() turns it into an empty list.
  if (inscriptions == record.end() || !(inscriptions->is_array() || inscriptions->is_null())) return std::nullopt;
  OrdOutput output{.inscriptions = texts(*inscriptions)};
  const auto spent = record.find("spent");
  // The order of the tests matters: the iterator is read only once it is known to be valid, and
  // get<bool>() would throw on another type. Without a boolean here the output counts as unspent.
  output.spent = spent != record.end() && spent->is_boolean() && spent->get<bool>();
  output.value = number_field<std::uint64_t>(record, "value");
  return output;
}

}  // namespace velkor::viewer_api

#pragma once
// ord's JSON records as this server reads them. Both shapes of an inscription are read: the JSON API's
// (/inscription/<id>, POST /inscriptions) and the recursive one (/r/inscription/<id>), which always answers
// JSON. Fields this server does not know are ignored.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::viewer_api {

struct Satpoint {
  std::string output;  // txid:vout
  std::uint64_t offset = 0;
};

struct OrdInscription {
  std::string id;
  std::int64_t number = 0;
  std::optional<std::string> content_type;
  std::optional<std::uint64_t> content_length;
  std::optional<std::int64_t> height;
  std::optional<std::int64_t> timestamp;  // seconds since 1970, UTC
  std::optional<Satpoint> satpoint;
  std::optional<std::string> address;
  std::optional<std::uint64_t> value;  // sats of the output that holds it
  std::vector<std::string> parents;
};

struct OrdOutput {
  std::vector<std::string> inscriptions;
  bool spent = false;
  std::optional<std::uint64_t> value;
};

// "txid:vout:offset" with a 64-digit transaction id.
std::optional<Satpoint> read_satpoint(std::string_view text);

// Needs a text `id` and an integer `number`; everything else is optional.
std::optional<OrdInscription> read_ord_inscription(const nlohmann::json& record);
// Needs a list of `inscriptions` (null reads as none, as ord sends for an output it did not index).
std::optional<OrdOutput> read_ord_output(const nlohmann::json& record);

}  // namespace velkor::viewer_api

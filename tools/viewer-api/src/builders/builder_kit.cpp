/*
 * Makes the ids and JSON records from which sample outputs are built. Ids are computed from a seed
 * text alone, so builders can name an inscription without storing or looking up its id. The two
 * add functions write ready 200 replies into the fixture set, and a clash there is returned to the
 * caller.
 */
#include "builders/builder_kit.h"

#include <cstdint>
#include <cstdio>

#include "inscription_defaults.h"

namespace velkor::viewer_api {
namespace {

// splitmix64: spreads one seed over as many well-mixed words as needed.
std::uint64_t next_word(std::uint64_t& state) {
  // The state moves on by a fixed step at each call, so successive calls give different words.
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Cuts the output index off: "ab12:0" gives "ab12". Text without a colon comes back whole.
std::string txid_of(const std::string& output) { return output.substr(0, output.find(':')); }

}  // namespace

std::string sample_txid(std::string_view seed) {
  // FNV-1a folds the seed's bytes into 64 bits, which then start the word generator. Changing
  // either step changes every sample id.
  std::uint64_t state = 14695981039346656037ull;
  for (const char c : seed) {
    // The cast keeps bytes above 0x7F from being sign-extended where char is signed, which would
    // make ids differ between platforms.
    state ^= static_cast<unsigned char>(c);
    state *= 1099511628211ull;
  }
  std::string txid;
  // Four words of 16 hex digits make the 64 digits of a transaction id. The zero padding keeps
  // that length when a word starts with zeros, and the 17th char holds the terminator.
  for (int word = 0; word < 4; ++word) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(next_word(state)));
    txid += hex;
  }
  return txid;
}

Status add_plain_inscription(FixtureSet& fixtures, const std::string& id, long long number, const std::string& output,
                             long long offset) {
  const Json info = {
      {"summary",
       {{"name", "Sample #" + std::to_string(number)},
        {"kind", "html"},
        {"postage", 546},
        {"content_type", "text/html;charset=utf-8"}}},
      {"head",
       {{"number", number},
        {"utxo", output},
        {"satpoint", output + ":" + std::to_string(offset)},
        {"contentType", "text/html;charset=utf-8"}}},
  };
  TRY(fixtures.add(Resource::ContentInfo, id, json_reply(200, info)));
  add_default_content(fixtures, id);
  return success();
}

Status add_output(FixtureSet& fixtures, const std::string& output, const std::vector<PlacedInscription>& contents) {
  // Both start as arrays so that an output without contents lists [] and not null.
  Json entries = Json::array();
  Json ids = Json::array();
  for (const auto& placed : contents) {
    entries.push_back({{"id", placed.id}, {"offset", placed.offset}});
    ids.push_back(placed.id);
  }
  const Json record = {{"transaction", txid_of(output)},
                       {"value", 546 * static_cast<long long>(contents.size())},
                       {"spent", false},
                       {"inscriptions", ids}};
  const Json offsets = {{"utxo", output}, {"entries", entries}};
  const Json resolved = {{"ok", true}, {"kind", "utxo"}, {"utxo", output}, {"contentIds", ids}, {"contents", entries}};
  // All three records are stored under the output's text, so the resolve entry is found when that
  // text is the input.
  for (auto [resource, body] : {std::pair{Resource::Output, record}, std::pair{Resource::ContentOffsets, offsets},
                                std::pair{Resource::Resolve, resolved}}) {
    TRY(fixtures.add(resource, output, json_reply(200, body)));
  }
  return success();
}

}  // namespace velkor::viewer_api

#pragma once
// What fixture builders share: stable ids and the records that a sample output is made of.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::viewer_api {

// A 64-hex-digit transaction id derived from `seed`, the same on every run.
std::string sample_txid(std::string_view seed);

// How far apart a batch's inscriptions sit in their output.
inline constexpr long long postage = 10'000;

// The id of the inscription at `index` of transaction `txid`.
inline std::string inscription_id(const std::string& txid, int index) { return txid + "i" + std::to_string(index); }

struct PlacedInscription {
  std::string id;
  long long offset = 0;
};

// An inscription with a small content-info record (number, output, satpoint) and the generated frame.
Status add_plain_inscription(FixtureSet& fixtures, const std::string& id, long long number, const std::string& output,
                             long long offset);

// An output carrying `contents`: its output record, its content offsets, and a resolve entry
// that names the output text as a UTXO with these contents.
Status add_output(FixtureSet& fixtures, const std::string& output, const std::vector<PlacedInscription>& contents);

}  // namespace velkor::viewer_api

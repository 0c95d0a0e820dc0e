#pragma once
// What the stand-in ord serves: inscription and output records in ord's own JSON shapes, and content.
//
// fixtures/inscriptions/*.json  one /inscription/<id> body each, as ord's API guide shows it
// fixtures/outputs/*.json       one /output/<outpoint> body each, keyed by its "outpoint"
// fixtures/content/<id>         the content, served with the inscription's content_type; <id>.br is stored
//                               brotli-compressed and served as ord serves such content; <id>.repeat is repeated
//                               up to the inscription's content_length

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "common/error_or.h"

namespace velkor::ord_stand_in {

struct StoredContent {
  std::string bytes;
  bool brotli = false;
};

struct StandInFixtures {
  std::map<std::string, nlohmann::json> inscriptions;  // by id
  std::map<std::string, nlohmann::json> outputs;       // by outpoint
  std::map<std::string, StoredContent> contents;       // by id
};

std::filesystem::path default_fixtures_dir();

ErrorOr<StandInFixtures> load_stand_in_fixtures(const std::filesystem::path& dir);

// Adds an output holding `count` small SVG inscriptions at offsets 0, 1000, ..., listed last to first, as
// ord lists an output's inscriptions in no promised order. Its txid comes from `seed`.
std::string add_generated_output(StandInFixtures& fixtures, int count, int seed);

}  // namespace velkor::ord_stand_in

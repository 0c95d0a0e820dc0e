#pragma once
// One piece of the demo collection: a real file served as the inscription's content, with the
// records a collector's viewer reads about it.

#include <filesystem>
#include <optional>
#include <string>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::viewer_api {

inline constexpr std::string_view demo_collection = "Velkor Demo Collection";

struct DemoPiece {
  std::string id;
  long long number = 0;
  std::string name;
  std::string file;    // relative to the fixtures folder; its extension gives the content type
  std::string medium;  // the Medium trait
  std::string series;  // the Series trait: the batch it was inscribed in
  std::string output;  // where it sits now
  long long offset = 0;
};

// Serves the file as content (with its fitted frame) and adds content info, content summary (for the
// trait label), collection meta with traits, and resolve entries for the id, the number and the
// satpoint.
Status add_demo_piece(FixtureSet& fixtures, const std::filesystem::path& fixtures_dir, const DemoPiece& piece);

}  // namespace velkor::viewer_api

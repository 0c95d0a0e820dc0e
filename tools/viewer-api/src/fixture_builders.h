#pragma once
// Fixture sets too large to write by hand (a many-child suitcase, a long album) are built in
// code: a builder is a function in builders/ that adds to the set, listed in fixture_builders.cpp.
// Builders run after the fixture files are loaded and may refer to them; they get the fixtures
// folder to read content files from.

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::viewer_api {

struct FixtureBuilder {
  std::string_view name;
  Status (*build)(FixtureSet& fixtures, const std::filesystem::path& fixtures_dir);
};

std::span<const FixtureBuilder> fixture_builders();

}  // namespace velkor::viewer_api

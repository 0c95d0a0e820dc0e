#pragma once
// What the structured output builders share: inscriptions that carry their own content spec,
// raw heads with a side marker, and pictures served as raw content.

#include <optional>
#include <string>
#include <string_view>

#include "common/error_or.h"
#include "fixture_set.h"

namespace velkor::viewer_api {

// A confirmed content spec: `spec` wrapped, detected, with `source.specId` naming the inscription itself.
Status add_confirmed_spec(FixtureSet& fixtures, const std::string& id, const Json& spec);

// A plain inscription (as add_plain_inscription) with the confirmed content spec `spec`.
Status add_spec_inscription(FixtureSet& fixtures, const std::string& id, long long number, const std::string& output,
                            long long offset, const Json& spec);

// Raw content that is a small page holding `marker`, a side-marker element written as given.
Status add_marked_head(FixtureSet& fixtures, const std::string& id, std::string_view marker);

// Raw content that is an SVG picture, for runtime assets.
Status add_svg_asset(FixtureSet& fixtures, const std::string& id, const std::string& svg);

}  // namespace velkor::viewer_api

#pragma once
// The recursive inscription record (/r/inscription/<id>) that content reads about itself or
// another inscription, derived from the fixtures' content info and raw content.

#include <optional>
#include <string_view>

#include "fixture_set.h"

namespace velkor::viewer_api {

// {id, number, content_type, content_length, height, timestamp, output, satpoint, value}; fields the
// fixtures do not give are null. None when the inscription has neither content info nor content.
std::optional<Json> inscription_record(const FixtureSet& fixtures, std::string_view id);

}  // namespace velkor::viewer_api

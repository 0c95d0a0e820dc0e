#pragma once
// Requests and addresses of the viewer API's resources. Every identifier (inscription id, output, asset
// reference) is carried as exactly one path segment or one query value, so no value can reach another path of the
// API with the bearer token.

#include <string>
#include <string_view>

#include "common/api_paths.h"

namespace velkor::api {

// The path that asks `resource` for `identifier`: "/api/content-info/<id>", "/api/viewer/resolve?input=<input>".
std::string resource_path(const api_paths::ResourcePath& resource, std::string_view identifier);

inline constexpr std::string_view side_read_range = "bytes=0-131071";

}  // namespace velkor::api

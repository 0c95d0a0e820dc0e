#pragma once
// An API answer read as a JSON record. Copying, printing and converting
// records recurse, so a body nested deeper than any real record (a hostile
// "[[[[…" of a few hundred kilobytes) is refused like one that is not JSON.

#include <optional>

#include "api/json_response.h"

namespace velkor::render {

// Whether the value nests at most 64 lists and records deep.
bool within_record_depth(const js::Json& value);

// The answer whatever its status; none when the request failed, the body is
// not JSON, or it nests too deeply.
std::optional<api::JsonResponse> read_record(const api::ApiResult& result);

}  // namespace velkor::render

#pragma once
// Reading an API answer as JSON, before or without looking at its status.

#include <string>
#include <variant>

#include "api/api_client.h"
#include "core/js_value.h"

namespace velkor::api {

struct JsonResponse {
  int status = 0;
  bool ok = false;
  js::Json body;
};

// The failure's description (possibly empty) when the request failed or the body is not JSON.
struct ReadFailure {
  std::string description;
};

using JsonOutcome = std::variant<JsonResponse, ReadFailure>;

JsonOutcome read_json(const ApiResult& result);

}  // namespace velkor::api

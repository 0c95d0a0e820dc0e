#pragma once
// The one reader of every API body: an answer read as JSON, before or without
// looking at its status. Bodies nested deeper than any real record are refused
// like bodies that are not JSON.

#include <string>
#include "api/api_client.h"
#include "common/error_or.h"
#include "core/js_value.h"

namespace velkor::api {

struct JsonResponse {
  int status = 0;
  bool ok = false;
  js::Json body;
};

// The failure's description (possibly empty) when the request failed, or why
// the body was refused.
struct ReadFailure {
  std::string description;
};

using JsonOutcome = ErrorOr<JsonResponse, ReadFailure>;

JsonOutcome read_json(const ApiResult& result);

}  // namespace velkor::api

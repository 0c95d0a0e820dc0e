/*
 * Parses the body whatever the HTTP status, so an error answer with a JSON body still gives a
 * JsonResponse.
 */
#include "api/json_response.h"

namespace velkor::api {

JsonOutcome read_json(const ApiResult& result) {
  if (!result) return ReadFailure{result.error().description};
  const auto& response = result.value();
  auto body = js::parse(response.body);
  if (!body) return ReadFailure{js::parse_failure(response.body)};
  return JsonResponse{response.status, response.ok(), std::move(*body)};
}

}  // namespace velkor::api

#include "api/json_response.h"

namespace velkor::api {

JsonOutcome read_json(const ApiResult& result) {
  if (const auto* failure = std::get_if<platform::TransportFailure>(&result)) return ReadFailure{failure->description};
  const auto& response = std::get<platform::HttpResponse>(result);
  auto body = js::parse(response.body);
  if (!body) return ReadFailure{js::parse_failure(response.body)};
  return JsonResponse{response.status, response.ok(), std::move(*body)};
}

}  // namespace velkor::api

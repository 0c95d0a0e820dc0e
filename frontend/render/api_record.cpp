/*
 * Parses an API answer as JSON and drops it when its body nests too deeply for recursive handling.
 */
#include "render/api_record.h"

namespace velkor::render {
namespace {

constexpr int kMaxNesting = 64;

bool nests_within(const js::Json& value, int levels) {
  if (!value.is_structured()) return true;
  // Tested before descending, so this check itself goes at most 65 calls deep. With one level
  // left, [1] passes and [[1]] does not.
  if (levels <= 0) return false;
  for (const auto& item : value) {
    if (!nests_within(item, levels - 1)) return false;
  }
  return true;
}

}  // namespace

bool within_record_depth(const js::Json& value) { return nests_within(value, kMaxNesting); }

std::optional<api::JsonResponse> read_record(const api::ApiResult& result) {
  auto outcome = api::read_json(result);
  auto* response = std::get_if<api::JsonResponse>(&outcome);
  if (!response || !within_record_depth(response->body)) return std::nullopt;
  return std::move(*response);
}

}  // namespace velkor::render

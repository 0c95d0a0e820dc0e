// The reader of every API body, the value helpers and each resource's reader of records.
#include <functional>

#include "api/json_response.h"
#include "core/js_value.h"
#include "fuzz_input.h"
#include "model/collection_meta.h"
#include "model/content_composition.h"
#include "model/content_info.h"
#include "model/content_offsets.h"
#include "model/content_spec.h"
#include "model/content_summary.h"
#include "model/resolve_result.h"
#include "model/spec_wrapper.h"

namespace {

using velkor::js::Json;
namespace js = velkor::js;

// Runs the value helpers on this value and, by recursion, on everything nested in it. Results are
// dropped, because only a crash or a sanitizer report counts here.
void read_value(const Json& value) {
  js::truthy(value);
  js::number_or_none(&value);
  const double number = js::to_number(&value);
  js::number_text(number);
  js::to_text(value);
  if (auto text = js::text_of(&value)) {
    js::trim(*text);
    js::lower(*text);
  }
  js::first_present(value, {"a", "a.b", "spec.slots", "head.number"});
  if (value.is_structured()) {
    // Iterating an object yields its member values, so arrays and objects take the same path. The
    // recursion goes as deep as the input nests.
    for (const Json& item : value) read_value(item);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = velkor::fuzz::text_of(data, size);
  // The status is fixed at 200, so only the body varies between inputs.
  auto outcome = velkor::api::read_json(velkor::platform::HttpResponse{200, {}, std::string(text)});
  if (outcome) {
    const Json& body = outcome.value().body;
    read_value(body);
    // Every reader gets the same body, whatever resource it resembles, so each one also meets
    // records with absent or wrongly typed fields.
    velkor::model::read_resolve_result(body);
    velkor::model::read_content_info(body);
    velkor::model::read_content_spec(body);
    velkor::model::read_spec_wrapper(body);
    velkor::model::read_content_summary(body);
    velkor::model::read_content_composition(body);
    velkor::model::read_content_offsets(body);
    velkor::model::read_collection_meta(body);
    Json copy = outcome.value().body;
    copy.dump();
  }
  return 0;
}

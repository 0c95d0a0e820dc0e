#pragma once
// The frame that shows one inscription's own document, loaded by the web view
// from the API origin (so without the bearer token), filling its box.

#include <string_view>

#include "api/api_client.h"
#include "ui/element.h"

namespace velkor::render {

enum class SandboxPolicy { Full, ScriptsOnly };

std::string_view sandbox_value(SandboxPolicy policy);

ui::Element inscription_iframe(const api::ApiClient& api, std::string_view id, SandboxPolicy policy);

}  // namespace velkor::render

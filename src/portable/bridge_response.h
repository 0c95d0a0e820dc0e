#pragma once
// The answer to one request: {"id", "ok": true, "result"} or {"id", "ok": false, "error"}.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velkor {

std::string success_response(const nlohmann::json& id, const nlohmann::json& result);
std::string failure_response(const nlohmann::json& id, std::string_view error);

}  // namespace velkor

#pragma once
// The text of one answer, as the protocol shapes it.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velkor {

// Invalid UTF-8 (a token put in the keyring by another program) is replaced rather than failing the answer.
std::string response_text(const nlohmann::json& answer);

std::string failure_response(const nlohmann::json& id, std::string_view error);

}  // namespace velkor

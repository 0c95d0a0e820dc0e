#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkor::shell {

// The first value of `name` in a query (without its "?"), decoded like
// URLSearchParams does; none when the query lacks it.
std::optional<std::string> query_parameter(std::string_view query, std::string_view name);

}  // namespace velkor::shell

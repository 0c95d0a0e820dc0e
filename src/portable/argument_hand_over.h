#pragma once
// A later start's command line on its way to the process that holds the window: a JSON array of texts. The
// receiving side reads it as untrusted (any process of the session can send one) and then checks it with the
// same command-line rules as its own.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

// No real command line comes near these.
inline constexpr std::size_t max_hand_over_bytes = 64 * 1024;
inline constexpr std::size_t max_handed_arguments = 64;

// `arguments` without the program's own name; bytes that are not UTF-8 are replaced.
std::string hand_over_text(std::span<const std::string> arguments);

// None unless `text` is an array of at most `max_handed_arguments` texts within `max_hand_over_bytes`.
std::optional<std::vector<std::string>> read_hand_over(std::string_view text);

}  // namespace velkor

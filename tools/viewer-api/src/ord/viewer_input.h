#pragma once
// What a collector types into the search field, told apart by its form.

#include <string>
#include <string_view>

namespace velkor::viewer_api {

enum class InputKind { InscriptionId, Number, Output, Satpoint, Unknown };

// 64 hexadecimal digits.
bool is_txid(std::string_view text);
// txid "i" index.
bool is_inscription_id(std::string_view text);
// txid ":" vout.
bool is_output(std::string_view text);

// The kind of a trimmed input: an id, a number (negative too), an output or a satpoint.
InputKind input_kind(std::string_view input);

// White space off both ends; hexadecimal transaction ids in lower case, as ord writes them.
std::string normal_input(std::string_view input);

}  // namespace velkor::viewer_api

/*
 * Recognises what a viewer typed or requested by its shape alone, without asking ord whether it
 * exists. The checks build on each other, from transaction id to output to satpoint, and accept
 * only lowercase hex. Input with uppercase hex must therefore go through normal_input before
 * input_kind can recognise it.
 */
#include "viewer_input.h"

#include <algorithm>
#include <cctype>

namespace velkor::viewer_api {
namespace {

constexpr std::size_t txid_length = 64;

// Refuses empty text and more than 20 digits, but does not check that the value fits an integer
// type.
bool is_digits(std::string_view text) {
  return !text.empty() && text.size() <= 20 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool is_txid(std::string_view text) {
  return text.size() == txid_length &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The size test comes first, so the index at 64 is valid and at least one digit follows the "i".
bool is_inscription_id(std::string_view text) {
  return text.size() > txid_length + 1 && is_txid(text.substr(0, txid_length)) && text[txid_length] == 'i' &&
         is_digits(text.substr(txid_length + 1));
}

bool is_output(std::string_view text) {
  return text.size() > txid_length + 1 && is_txid(text.substr(0, txid_length)) && text[txid_length] == ':' &&
         is_digits(text.substr(txid_length + 1));
}

InputKind input_kind(std::string_view input) {
  if (is_inscription_id(input)) return InputKind::InscriptionId;
  // One leading minus is allowed, so "-12" is a number while "--12" and "-" are not.
  if (is_digits(input.starts_with('-') ? input.substr(1) : input)) return InputKind::Number;
  if (is_output(input)) return InputKind::Output;
  // A satpoint is not taken for an output above, because "1:330" after the first colon is not all
  // digits. Cutting at the last colon leaves the output and the offset to check apart.
  const auto last_colon = input.rfind(':');
  if (last_colon != std::string_view::npos && is_output(input.substr(0, last_colon)) &&
      is_digits(input.substr(last_colon + 1))) {
    return InputKind::Satpoint;
  }
  return InputKind::Unknown;
}

// Trims outer whitespace, then lowercases the first 64 characters if all are hex and more text
// follows. The rest keeps its case, so an id with a capital "I" separator stays unrecognised, as
// does other text, which is only trimmed.
std::string normal_input(std::string_view input) {
  while (!input.empty() && is_space(input.front())) input.remove_prefix(1);
  while (!input.empty() && is_space(input.back())) input.remove_suffix(1);
  std::string normal(input);
  if (normal.size() > txid_length && std::all_of(normal.begin(), normal.begin() + txid_length, [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
      })) {
    std::transform(normal.begin(), normal.begin() + txid_length, normal.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  }
  return normal;
}

}  // namespace velkor::viewer_api

/*
 * Checks the form of an id by position: 64 characters, one separator, then digits to the end. It
 * does not look up whether such an inscription exists.
 */
#include "shell/inscription_id.h"

#include <algorithm>

namespace velkor::shell {

namespace {

constexpr std::size_t txid_length = 64;

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool is_inscription_id(std::string_view text) {
  // One separator and one digit are the least that may follow, so the index is not empty below,
  // where all_of would accept an empty one.
  if (text.size() < txid_length + 2) return false;
  std::string_view txid = text.substr(0, txid_length);
  std::string_view index = text.substr(txid_length + 1);
  char separator = text[txid_length];
  return std::all_of(txid.begin(), txid.end(), is_hex) && (separator == 'i' || separator == 'I') &&
         std::all_of(index.begin(), index.end(), is_digit);
}

}  // namespace velkor::shell

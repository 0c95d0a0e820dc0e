/*
 * Picks a kept token in two passes, comparing origins in the form exact_web_origin gives them.
 */
#include "portable/token_binding.h"

namespace velkor {

std::optional<TokenChoice> choose_token(std::span<const KeptToken> kept, const TokenQuery& query) {
  std::optional<std::string> wanted = exact_web_origin(query.origin);
  if (!wanted) return std::nullopt;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i].origin && exact_web_origin(*kept[i].origin) == wanted) return TokenChoice{i, false};
  }
  // The first pass has finished by now, so a bound match wins even when an unbound token precedes
  // it.
  if (!query.saved) return std::nullopt;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!kept[i].origin) return TokenChoice{i, true};
  }
  return std::nullopt;
}

}  // namespace velkor

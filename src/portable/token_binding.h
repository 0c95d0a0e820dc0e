#pragma once
// Which provider a stored API token belongs to. The token is kept with the origin of the provider it was saved
// for and is handed out only for requests to that origin, so a provider named on a command line or in a test
// never receives it. Both hosts keep tokens this way (an attribute of the Secret Service item, a field of the
// Windows credential).

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "common/host_protocol.h"

namespace velkor {

// A token in the store: the origin it is bound to, or none for one kept by earlier versions.
struct KeptToken {
  std::optional<std::string> origin;
};

// What the document asks for: the token of `origin`, which is, or is not, the provider the user saved.
using protocol::TokenQuery;

struct TokenChoice {
  std::size_t index;  // into the kept tokens
  bool bind = false;  // the token has no origin yet: keep `query.origin` with it from now on
};

// The token bound to the query's origin; else, for the saved provider only, the first token without an origin,
// which is then bound to it. None otherwise: a token bound elsewhere is never handed out.
std::optional<TokenChoice> choose_token(std::span<const KeptToken> kept, const TokenQuery& query);

}  // namespace velkor

// The host's check of one request of the document: exactly the granted operations with exactly their
// arguments, for the permitted window.
#include <variant>

#include "fuzz_input.h"
#include "portable/bridge_request.h"
#include "portable/token_binding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using velkor::HostOperation;
  static const velkor::PermissionSet permissions{
      .window_label = "main",
      .granted = {HostOperation::minimize, HostOperation::is_maximized, HostOperation::maximize,
                  HostOperation::unmaximize, HostOperation::read_token, HostOperation::store_token},
  };
  auto read = velkor::read_bridge_request(velkor::fuzz::text_of(data, size), permissions);
  if (auto* request = std::get_if<velkor::BridgeRequest>(&read)) {
    // Only a storeToken request carries a token, only a readToken request a query, each with a well-formed
    // origin of a provider.
    if (request->token && request->operation != HostOperation::store_token) __builtin_trap();
    if (request->token_query && request->operation != HostOperation::read_token) __builtin_trap();
    if (request->token && velkor::web_origin(request->token->origin) != request->token->origin) __builtin_trap();
    if (request->token_query && velkor::web_origin(request->token_query->origin) != request->token_query->origin)
      __builtin_trap();
  }
  return 0;
}

// The host's check of one request of the document: exactly the granted operations with exactly their
// arguments, for the permitted window.
#include <variant>

#include "common/web_origin.h"
#include "fuzz_input.h"
#include "portable/bridge_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using velkor::HostOperation;
  static const velkor::PermissionSet permissions{
      .window_label = "main",
      .granted = {HostOperation::Minimize, HostOperation::IsMaximized, HostOperation::Maximize,
                  HostOperation::Unmaximize, HostOperation::ReadToken, HostOperation::StoreToken},
  };
  auto read = velkor::read_bridge_request(velkor::fuzz::text_of(data, size), permissions);
  if (!read) return 0;
  // Every token and query the host accepts names a well-formed origin of a provider.
  if (auto* store = std::get_if<velkor::Call<velkor::protocol::StoreToken>>(&read.value().call)) {
    const auto& token = store->params.token;
    if (read.value().operation != HostOperation::StoreToken) __builtin_trap();
    if (token && velkor::exact_web_origin(token->origin) != token->origin) __builtin_trap();
  }
  if (auto* query = std::get_if<velkor::Call<velkor::protocol::ReadToken>>(&read.value().call)) {
    if (read.value().operation != HostOperation::ReadToken) __builtin_trap();
    if (velkor::exact_web_origin(query->params.origin) != query->params.origin) __builtin_trap();
  }
  return 0;
}

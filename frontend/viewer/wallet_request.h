#pragma once
// What the wallet bridge makes of one message from a frame: whether it is a
// request at all, what to answer before calling the provider, and the texts
// of the replies. No browser here; the bridge reads the message and calls.

#include <optional>
#include <string>
#include <string_view>

namespace velkor::viewer {

enum class WalletAction { Connect, SignPsbt };

// The fields of a message's data that decide what it asks; each is none
// where it is absent or is not a text.
struct WalletMessage {
  std::optional<std::string> type;
  std::optional<std::string> request_id;
  std::optional<std::string> psbt;
};

struct WalletRequest {
  WalletAction action;
  std::string request_id;
  std::string psbt;  // sign requests only, trimmed; may be empty
};

inline constexpr std::string_view wallet_no_provider = "No wallet provider found in Viewer host.";
inline constexpr std::string_view wallet_missing_psbt = "Missing PSBT.";
inline constexpr std::string_view wallet_connect_message = "Connect to Velkor Machine";

// The request a message makes; none when it is to be ignored without a reply.
std::optional<WalletRequest> wallet_request(const WalletMessage& message);

// The error to answer at once instead of calling the provider; none when the
// provider is to be called. The provider is tested before the PSBT.
std::optional<std::string> wallet_refusal(const WalletRequest& request, bool provider_found);

// The error of a failed provider call: its description, else the action's own text.
std::string wallet_failure(WalletAction action, std::string description);

// The provider method an action calls.
std::string_view wallet_method(WalletAction action);

// The reply type of an action.
std::string_view wallet_result_type(WalletAction action);

}  // namespace velkor::viewer

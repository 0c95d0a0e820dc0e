/*
 * Holds the decisions of the wallet exchange as functions without state. A message passes
 * `wallet_request`, then `wallet_refusal`; only if neither stops it does `wallet_method` name the
 * provider call, and the reply is built from `wallet_result_type` and, on failure,
 * `wallet_failure`.
 */
#include "viewer/wallet_request.h"

#include "core/js_value.h"

namespace velkor::viewer {

std::optional<WalletRequest> wallet_request(const WalletMessage& message) {
  // Replies carry the request id back, so a message without one is ignored.
  if (!message.type || !message.request_id || message.request_id->empty()) return std::nullopt;
  if (*message.type == "velkor:wallet-connect") return WalletRequest{WalletAction::Connect, *message.request_id, {}};
  if (*message.type == "velkor:wallet-sign-psbt") {
    // A missing PSBT becomes an empty one here, not an ignored message, so that `wallet_refusal`
    // can answer it with an error.
    return WalletRequest{WalletAction::SignPsbt, *message.request_id, js::trim(message.psbt.value_or(""))};
  }
  return std::nullopt;
}

std::optional<std::string> wallet_refusal(const WalletRequest& request, bool provider_found) {
  if (!provider_found) return std::string(wallet_no_provider);
  if (request.action == WalletAction::SignPsbt && request.psbt.empty()) return std::string(wallet_missing_psbt);
  return std::nullopt;
}

std::string wallet_failure(WalletAction action, std::string description) {
  if (!description.empty()) return description;
  return action == WalletAction::Connect ? "Wallet connection failed." : "PSBT signing failed.";
}

std::string_view wallet_method(WalletAction action) {
  return action == WalletAction::Connect ? "getAccounts" : "signPsbt";
}

std::string_view wallet_result_type(WalletAction action) {
  return action == WalletAction::Connect ? "velkor:wallet-connect-result" : "velkor:wallet-sign-psbt-result";
}

}  // namespace velkor::viewer

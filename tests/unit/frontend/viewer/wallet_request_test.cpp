/*
 * Checks how a raw viewer message becomes a wallet request, when that request is turned down
 * before a provider is called, and which texts go back. wallet_request yields an action, a request
 * id and a PSBT, or nothing for a message that is not a request. A parsed request then goes to
 * wallet_refusal together with whether a provider was found. The action alone picks the provider
 * method, the reply type and the fallback failure text.
 */
#include "viewer/wallet_request.h"

#include <gtest/gtest.h>

using namespace velkor::viewer;

namespace {

constexpr const char* connect = "velkor:wallet-connect";
constexpr const char* sign = "velkor:wallet-sign-psbt";

// A message lists its type, request id and PSBT in that order; nullopt stands for a field that was
// not a text.
struct IgnoredCase {
  const char* name;
  WalletMessage message;
};

TEST(WalletRequest, IgnoresMessagesThatAreNoRequest) {
  const IgnoredCase cases[] = {
      {"type not a text", {std::nullopt, "r1", "cHNidP8="}},
      {"other type", {"velkor:wallet-disconnect", "r1", std::nullopt}},
      {"reply type", {"velkor:wallet-connect-result", "r1", std::nullopt}},
      {"type differs in case", {"VELKOR:WALLET-CONNECT", "r1", std::nullopt}},
      {"request id not a text", {connect, std::nullopt, std::nullopt}},
      {"empty request id", {connect, "", std::nullopt}},
      {"sign with empty request id", {sign, "", "cHNidP8="}},
  };
  for (const auto& c : cases) EXPECT_FALSE(wallet_request(c.message)) << c.name;
}

TEST(WalletRequest, ReadsConnectAndSignRequests) {
  // A connect request still parses when it carries a PSBT text, so extra data does not turn it
  // into something else.
  auto connect_request = wallet_request({connect, "c-1", "ignored"});
  ASSERT_TRUE(connect_request);
  EXPECT_EQ(connect_request->action, WalletAction::Connect);
  EXPECT_EQ(connect_request->request_id, "c-1");

  // A white-space request id is not empty and is kept as sent.
  auto sign_request = wallet_request({sign, " ", " \t\ncHNidP8=\r\n "});
  ASSERT_TRUE(sign_request);
  EXPECT_EQ(sign_request->action, WalletAction::SignPsbt);
  EXPECT_EQ(sign_request->request_id, " ");
  // White space is cut from both ends of the PSBT, line breaks included, while the request id
  // above keeps its space.
  EXPECT_EQ(sign_request->psbt, "cHNidP8=");
}

// A refusal of nullopt means that the request may go on to the provider.
struct RefusalCase {
  const char* name;
  WalletMessage message;
  bool provider_found;
  std::optional<std::string> refusal;
};

TEST(WalletRequest, RefusesBeforeCallingTheProvider) {
  // The provider is looked at before the PSBT: with both missing, the answer names the provider. A
  // PSBT of nothing but white space counts as missing, and that includes the no-break space, the
  // em space and the byte order mark.
  const RefusalCase cases[] = {
      {"connect without provider", {connect, "r", std::nullopt}, false, "No wallet provider found in Viewer host."},
      {"connect with provider", {connect, "r", std::nullopt}, true, std::nullopt},
      {"sign without provider or PSBT", {sign, "r", std::nullopt}, false, "No wallet provider found in Viewer host."},
      {"sign without provider", {sign, "r", "cHNidP8="}, false, "No wallet provider found in Viewer host."},
      {"PSBT not a text", {sign, "r", std::nullopt}, true, "Missing PSBT."},
      {"empty PSBT", {sign, "r", ""}, true, "Missing PSBT."},
      {"white-space PSBT", {sign, "r", " \t\r\n\u00a0\u2003\ufeff"}, true, "Missing PSBT."},
      {"PSBT", {sign, "r", " cHNidP8= "}, true, std::nullopt},
  };
  for (const auto& c : cases) {
    auto request = wallet_request(c.message);
    // Stops the test here, since the next line dereferences the request.
    ASSERT_TRUE(request) << c.name;
    EXPECT_EQ(wallet_refusal(*request, c.provider_found), c.refusal) << c.name;
  }
}

TEST(WalletRequest, FailureTextsAndReplyTypes) {
  // Only an empty reason falls back to the action's own text; a single space is a reason and
  // passes unchanged.
  EXPECT_EQ(wallet_failure(WalletAction::Connect, ""), "Wallet connection failed.");
  EXPECT_EQ(wallet_failure(WalletAction::SignPsbt, ""), "PSBT signing failed.");
  EXPECT_EQ(wallet_failure(WalletAction::Connect, "User rejected"), "User rejected");
  EXPECT_EQ(wallet_failure(WalletAction::SignPsbt, " "), " ");
  EXPECT_EQ(wallet_method(WalletAction::Connect), "getAccounts");
  EXPECT_EQ(wallet_method(WalletAction::SignPsbt), "signPsbt");
  EXPECT_EQ(wallet_result_type(WalletAction::Connect), "velkor:wallet-connect-result");
  EXPECT_EQ(wallet_result_type(WalletAction::SignPsbt), "velkor:wallet-sign-psbt-result");
}

}  // namespace

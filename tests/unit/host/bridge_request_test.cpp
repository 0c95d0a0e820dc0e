#include "portable/bridge_request.h"

#include <gtest/gtest.h>

#include <string>

namespace velkor {
namespace {

using nlohmann::json;

const PermissionSet all_granted{
    .window_label = "main",
    .granted = {HostOperation::minimize, HostOperation::is_maximized, HostOperation::maximize,
                HostOperation::unmaximize, HostOperation::read_token, HostOperation::store_token},
};

std::string request(json id, json method, json params) {
  return json{{"id", std::move(id)}, {"method", std::move(method)}, {"params", std::move(params)}}.dump();
}

TEST(BridgeRequest, AcceptsEachOperationWithItsArguments) {
  struct Case {
    std::string text;
    HostOperation operation;
  };
  const json main_window{{"window", "main"}};
  const Case cases[] = {
      {request(1, "minimize", main_window), HostOperation::minimize},
      {request(2, "isMaximized", main_window), HostOperation::is_maximized},
      {request(3, "maximize", main_window), HostOperation::maximize},
      {request(4, "unmaximize", main_window), HostOperation::unmaximize},
      {request(5, "readToken", json::object()), HostOperation::read_token},
      {request(6, "storeToken", {{"token", "abc"}}), HostOperation::store_token},
  };
  for (const Case& c : cases) {
    auto read = read_bridge_request(c.text, all_granted);
    ASSERT_TRUE(std::holds_alternative<BridgeRequest>(read)) << c.text << ": " << std::get<RefusedRequest>(read).reason;
    EXPECT_EQ(std::get<BridgeRequest>(read).operation, c.operation) << c.text;
  }
}

TEST(BridgeRequest, EchoesTheIdUnchanged) {
  for (const json& id : {json(0), json(-7), json(1.5), json(9007199254740991LL), json(18446744073709551615ULL)}) {
    auto read = read_bridge_request(request(id, "readToken", json::object()), all_granted);
    ASSERT_TRUE(std::holds_alternative<BridgeRequest>(read));
    EXPECT_EQ(std::get<BridgeRequest>(read).id, id);
  }
}

TEST(BridgeRequest, CarriesTheTokenOrItsRemoval) {
  struct Case {
    json token;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"abc.def", "abc.def"}, {"", ""}, {"  spaced  ", "  spaced  "}, {"ключ", "ключ"}, {nullptr, std::nullopt}};
  for (const Case& c : cases) {
    auto read = read_bridge_request(request(1, "storeToken", {{"token", c.token}}), all_granted);
    ASSERT_TRUE(std::holds_alternative<BridgeRequest>(read)) << c.token;
    EXPECT_EQ(std::get<BridgeRequest>(read).token, c.expected) << c.token;
  }
}

TEST(BridgeRequest, RefusesUnreadableRequestsWithoutAnId) {
  const std::string cases[] = {
      "",
      "not json",
      "[1, 2]",
      "42",
      "\"text\"",
      "null",
      R"({"method": "readToken", "params": {}})",
      R"({"id": "1", "method": "readToken", "params": {}})",
      R"({"id": null, "method": "readToken", "params": {}})",
      R"({"id": true, "method": "readToken", "params": {}})",
      R"({"id": 1, "method": "readToken", "params": {})",
      std::string(max_request_bytes + 1, ' '),
  };
  for (const std::string& text : cases) {
    auto read = read_bridge_request(text, all_granted);
    ASSERT_TRUE(std::holds_alternative<RefusedRequest>(read)) << text;
    EXPECT_TRUE(std::get<RefusedRequest>(read).id.is_null()) << text;
    EXPECT_FALSE(std::get<RefusedRequest>(read).reason.empty());
  }
}

TEST(BridgeRequest, RefusesWrongMethodsAndArgumentsKeepingTheId) {
  const json main_window{{"window", "main"}};
  const std::string cases[] = {
      // Only the six method names, exactly.
      request(7, "close", main_window),
      request(7, "setSize", main_window),
      request(7, "Minimize", main_window),
      request(7, "", json::object()),
      request(7, "__proto__", json::object()),
      request(7, 3, main_window),
      request(7, nullptr, main_window),
      // Window operations name the window `main` and nothing else.
      request(7, "minimize", {{"window", "other"}}),
      request(7, "maximize", {{"window", "Main"}}),
      request(7, "maximize", {{"window", 1}}),
      request(7, "unmaximize", json::object()),
      request(7, "isMaximized", {{"window", "main"}, {"x", 0}}),
      request(7, "minimize", nullptr),
      request(7, "minimize", json::array({"main"})),
      request(7, "minimize", "main"),
      // readToken takes nothing.
      request(7, "readToken", {{"token", "a"}}),
      request(7, "readToken", nullptr),
      // storeToken takes a token that is a text or null, and nothing else.
      request(7, "storeToken", json::object()),
      request(7, "storeToken", {{"token", 5}}),
      request(7, "storeToken", {{"token", true}}),
      request(7, "storeToken", {{"token", json::object()}}),
      request(7, "storeToken", {{"token", json::array({"a"})}}),
      request(7, "storeToken", {{"token", "a"}, {"extra", 1}}),
      // Nothing beside id, method and params.
      R"({"id": 7, "method": "readToken", "params": {}, "extra": 1})",
      R"({"id": 7, "method": "readToken"})",
  };
  for (const std::string& text : cases) {
    auto read = read_bridge_request(text, all_granted);
    ASSERT_TRUE(std::holds_alternative<RefusedRequest>(read)) << text;
    EXPECT_EQ(std::get<RefusedRequest>(read).id, 7) << text;
  }
}

TEST(BridgeRequest, RefusesOperationsThePermissionSetDoesNotGrant) {
  const PermissionSet window_only{.window_label = "main", .granted = {HostOperation::minimize}};
  auto granted = read_bridge_request(request(1, "minimize", {{"window", "main"}}), window_only);
  EXPECT_TRUE(std::holds_alternative<BridgeRequest>(granted));
  auto refused = read_bridge_request(request(2, "readToken", json::object()), window_only);
  ASSERT_TRUE(std::holds_alternative<RefusedRequest>(refused));
  EXPECT_EQ(std::get<RefusedRequest>(refused).reason, "method not permitted");
}

}  // namespace
}  // namespace velkor

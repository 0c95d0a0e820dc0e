#include "portable/bridge_request.h"

#include <gtest/gtest.h>

#include <string>

#include "portable/restart_notice.h"
#include "portable/stage_pictures.h"
#include "portable/token_store.h"

namespace velkor {
namespace {

using nlohmann::json;

const PermissionSet all_granted{
    .window_label = "main",
    .granted = {HostOperation::Minimize, HostOperation::IsMaximized, HostOperation::Maximize, HostOperation::Unmaximize,
                HostOperation::ReadToken, HostOperation::StoreToken, HostOperation::TakeLaunchRequest,
                HostOperation::SaveStagePicture, HostOperation::CopyStagePicture, HostOperation::ReportViewState},
};

json area(json x, json y, json width, json height) {
  return {{"window", "main"},
          {"x", std::move(x)},
          {"y", std::move(y)},
          {"width", std::move(width)},
          {"height", std::move(height)}};
}

json named(json params, json name) {
  params["name"] = std::move(name);
  return params;
}

std::string request(json id, json method, json params) {
  return json{{"id", std::move(id)}, {"method", std::move(method)}, {"params", std::move(params)}}.dump();
}

// The checked parameters of an accepted request for `Op`.
template <class Op>
typename Op::Params params_of(const ErrorOr<BridgeRequest, RefusedRequest>& read) {
  EXPECT_TRUE(read.ok()) << read.error().reason;
  const auto* call = std::get_if<Call<Op>>(&read.value().call);
  EXPECT_NE(call, nullptr);
  return call ? call->params : typename Op::Params{};
}

TEST(BridgeRequest, AcceptsEachOperationWithItsArguments) {
  struct Case {
    std::string text;
    HostOperation operation;
  };
  const json main_window{{"window", "main"}};
  const Case cases[] = {
      {request(1, "minimize", main_window), HostOperation::Minimize},
      {request(2, "isMaximized", main_window), HostOperation::IsMaximized},
      {request(3, "maximize", main_window), HostOperation::Maximize},
      {request(4, "unmaximize", main_window), HostOperation::Unmaximize},
      {request(5, "readToken", {{"origin", "https://api.example.org"}, {"saved", true}}), HostOperation::ReadToken},
      {request(6, "storeToken", {{"token", "abc"}, {"origin", "http://127.0.0.1:8787"}}), HostOperation::StoreToken},
      {request(6, "storeToken", {{"token", nullptr}}), HostOperation::StoreToken},
      {request(7, "takeLaunchRequest", json::object()), HostOperation::TakeLaunchRequest},
      {request(8, "saveStagePicture", named(area(0, 0, 1, 1), "abc:0")), HostOperation::SaveStagePicture},
      {request(9, "copyStagePicture", area(12.5, 60, 470, 470.25)), HostOperation::CopyStagePicture},
      {request(10, "reportViewState", {{"input", "abc:0"}, {"infoShown", false}}), HostOperation::ReportViewState},
  };
  for (const Case& c : cases) {
    auto read = read_bridge_request(c.text, all_granted);
    ASSERT_TRUE(read.ok()) << c.text << ": " << read.error().reason;
    EXPECT_EQ(read.value().operation, c.operation) << c.text;
  }
}

TEST(BridgeRequest, EchoesTheIdUnchanged) {
  for (const json& id : {json(0), json(-7), json(1.5), json(9007199254740991LL), json(18446744073709551615ULL)}) {
    auto read = read_bridge_request(request(id, "takeLaunchRequest", json::object()), all_granted);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().id, id);
  }
}

TEST(BridgeRequest, CarriesTheTokenWithItsProviderOrItsRemoval) {
  struct Case {
    json params;
    std::optional<BoundToken> expected;
  };
  const std::string origin = "https://api.example.org";
  const Case cases[] = {
      {{{"token", "abc.def"}, {"origin", origin}}, BoundToken{"abc.def", origin}},
      {{{"token", ""}, {"origin", origin}}, BoundToken{"", origin}},
      {{{"token", "  spaced  "}, {"origin", origin}}, BoundToken{"  spaced  ", origin}},
      {{{"token", "ключ"}, {"origin", "HTTPS://API.Example.org:443"}}, BoundToken{"ключ", origin}},
      {{{"token", nullptr}}, std::nullopt},
  };
  for (const Case& c : cases) {
    auto read = read_bridge_request(request(1, "storeToken", c.params), all_granted);
    EXPECT_EQ(params_of<protocol::StoreToken>(read).token, c.expected) << c.params;
  }
}

TEST(BridgeRequest, CarriesWhichProvidersTokenIsAskedFor) {
  struct Case {
    json params;
    std::string origin;
    bool saved;
  };
  const Case cases[] = {
      {{{"origin", "https://api.example.org"}, {"saved", true}}, "https://api.example.org", true},
      {{{"origin", "HTTP://LOCALHOST:80"}, {"saved", false}}, "http://localhost", false},
  };
  for (const Case& c : cases) {
    auto read = read_bridge_request(request(1, "readToken", c.params), all_granted);
    EXPECT_EQ(params_of<protocol::ReadToken>(read), (protocol::TokenQuery{c.origin, c.saved})) << c.params;
  }
}

TEST(BridgeRequest, CarriesThePicturesRectangleAndName) {
  auto read =
      read_bridge_request(request(1, "saveStagePicture", named(area(12.5, 60, 470, 470.25), "ключ/..")), all_granted);
  auto picture = params_of<protocol::SaveStagePicture>(read);
  EXPECT_EQ(picture.area, (StageRect{12.5, 60, 470, 470.25}));
  EXPECT_EQ(picture.name, "ключ/..");  // made safe where it becomes a file name
}

TEST(BridgeRequest, CarriesTheReportedView) {
  struct Case {
    json input, info_shown;
    ViewState expected;
  };
  const Case cases[] = {
      {"abc:0", true, {"abc:0", true}},
      {"  ключ ", false, {"  ключ ", false}},
      {"", true, {"", true}},
      {nullptr, false, {std::nullopt, false}},
  };
  for (const Case& c : cases) {
    auto read = read_bridge_request(request(1, "reportViewState", {{"input", c.input}, {"infoShown", c.info_shown}}),
                                    all_granted);
    EXPECT_EQ(params_of<protocol::ReportViewState>(read), c.expected) << c.input;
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
      // Numbers past a double's range never reach the picture's checks.
      R"({"id": 1, "method": "copyStagePicture", "params": {"window": "main", "x": 0, "y": 0, "width": 1e400, "height": 5}})",
      std::string(max_request_bytes + 1, ' '),
  };
  for (const std::string& text : cases) {
    auto read = read_bridge_request(text, all_granted);
    ASSERT_FALSE(read.ok()) << text;
    EXPECT_TRUE(read.error().id.is_null()) << text;
    EXPECT_FALSE(read.error().reason.empty());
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
      // readToken takes the origin of one provider and whether it is the saved one.
      request(7, "readToken", json::object()),
      request(7, "readToken", {{"token", "a"}}),
      request(7, "readToken", nullptr),
      request(7, "readToken", {{"origin", "https://api.example.org"}}),
      request(7, "readToken", {{"origin", "https://api.example.org"}, {"saved", 1}}),
      request(7, "readToken", {{"origin", "https://api.example.org/api"}, {"saved", true}}),
      request(7, "readToken", {{"origin", "velkor://app"}, {"saved", true}}),
      request(7, "readToken", {{"origin", 5}, {"saved", true}}),
      // storeToken takes a token with its provider's origin, or null, and nothing else.
      request(7, "storeToken", {{"token", "a"}}),
      request(7, "storeToken", {{"token", "a"}, {"origin", "https://user@api.example.org"}}),
      request(7, "storeToken", {{"token", nullptr}, {"origin", "https://api.example.org"}}),
      request(7, "storeToken", json::object()),
      request(7, "storeToken", {{"token", 5}}),
      request(7, "storeToken", {{"token", true}}),
      request(7, "storeToken", {{"token", json::object()}}),
      request(7, "storeToken", {{"token", json::array({"a"})}}),
      request(7, "storeToken", {{"token", "a"}, {"origin", "https://api.example.org"}, {"extra", 1}}),
      // takeLaunchRequest takes nothing.
      request(7, "takeLaunchRequest", {{"input", "x"}}),
      request(7, "takeLaunchRequest", nullptr),
      // Pictures: the window `main` and a rectangle of finite, non-negative numbers, at least 1 x 1, inside any
      // viewport; saving also takes a name that is a text.
      request(7, "saveStagePicture", area(0, 0, 10, 10)),
      request(7, "saveStagePicture", named(area(0, 0, 10, 10), nullptr)),
      request(7, "saveStagePicture", named(area(0, 0, 10, 10), 5)),
      request(7, "copyStagePicture", named(area(0, 0, 10, 10), "x")),
      request(7, "copyStagePicture", {{"window", "main"}, {"x", 0}, {"y", 0}, {"width", 10}}),
      request(7, "copyStagePicture", {{"window", "other"}, {"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}}),
      request(7, "copyStagePicture", {{"x", 0}, {"y", 0}, {"width", 10}, {"height", 10}, {"w", "main"}}),
      request(7, "copyStagePicture", area(-1, 0, 10, 10)),
      request(7, "copyStagePicture", area(0, -0.5, 10, 10)),
      request(7, "copyStagePicture", area(0, 0, 0, 10)),
      request(7, "copyStagePicture", area(0, 0, 10, 0.5)),
      request(7, "copyStagePicture", area("0", 0, 10, 10)),
      request(7, "copyStagePicture", area(0, 0, true, 10)),
      request(7, "copyStagePicture", area(0, 0, nullptr, 10)),
      request(7, "copyStagePicture", area(0, 0, 10, json::array({10}))),
      request(7, "copyStagePicture", area(32000, 0, 769, 10)),
      request(7, "copyStagePicture", area(0, 0, 10, 1e9)),
      // reportViewState: the input as a text or null, and whether the info panel shows, nothing else.
      request(7, "reportViewState", {{"input", "a"}}),
      request(7, "reportViewState", {{"infoShown", true}}),
      request(7, "reportViewState", {{"input", 5}, {"infoShown", true}}),
      request(7, "reportViewState", {{"input", json::array({"a"})}, {"infoShown", true}}),
      request(7, "reportViewState", {{"input", "a"}, {"infoShown", 1}}),
      request(7, "reportViewState", {{"input", "a"}, {"infoShown", nullptr}}),
      request(7, "reportViewState", {{"input", "a"}, {"infoShown", true}, {"window", "main"}}),
      request(7, "reportViewState", nullptr),
      // Nothing beside id, method and params.
      R"({"id": 7, "method": "readToken", "params": {}, "extra": 1})",
      R"({"id": 7, "method": "readToken"})",
  };
  for (const std::string& text : cases) {
    auto read = read_bridge_request(text, all_granted);
    ASSERT_FALSE(read.ok()) << text;
    EXPECT_EQ(read.error().id, 7) << text;
  }
}

TEST(BridgeRequest, RefusesOperationsThePermissionSetDoesNotGrant) {
  const PermissionSet window_only{.window_label = "main", .granted = {HostOperation::Minimize}};
  auto granted = read_bridge_request(request(1, "minimize", {{"window", "main"}}), window_only);
  EXPECT_TRUE(granted.ok());
  auto refused = read_bridge_request(request(2, "readToken", json::object()), window_only);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().reason, "method not permitted");
}

}  // namespace
}  // namespace velkor

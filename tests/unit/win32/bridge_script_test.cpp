// The host's half of the WebView2 bridge: which messages reach the dispatcher, what goes back to the document,
// and the answers of the app's origin as WebView2 takes them.
#include "win32/bridge_script.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assets/response_headers.h"
#include "win32/web_resource.h"

namespace velkor::win32 {
namespace {

const Origin app{"velkor", "app"};

TEST(BridgeGate, TakesMessagesOnlyFromTheAppsDocumentWhileTheViewShowsIt) {
  struct Case {
    const char* sender;
    const char* shown;
    bool accepted;
  };
  for (const Case& c : {
           Case{"velkor://app/", "velkor://app/", true},
           Case{"velkor://app/index.html?x#y", "VELKOR://APP/", true},
           // Another document, or the view has moved on since the message was sent.
           Case{"https://api.example/", "velkor://app/", false},
           Case{"velkor://app/", "https://api.example/", false},
           Case{"velkor://app.example/", "velkor://app/", false},
           Case{"velkor://app@evil/", "velkor://app/", false},
           Case{"about:blank", "velkor://app/", false},
           Case{"", "velkor://app/", false},
           Case{"velkor://app/", "", false},
       }) {
    EXPECT_EQ(accepts_message(c.sender, c.shown, app), c.accepted) << c.sender << " shown " << c.shown;
  }
}

TEST(BridgeMessages, CarryAnswersAndLaterStartsAsJson) {
  EXPECT_EQ(nlohmann::json::parse(response_message(R"({"id":7,"ok":true,"result":null})")),
            nlohmann::json::parse(R"({"response":{"id":7,"ok":true,"result":null}})"));
  EXPECT_EQ(nlohmann::json::parse(launch_message({"bc1qexample", std::nullopt})),
            nlohmann::json::parse(R"({"launch":{"input":"bc1qexample","apiBaseUrl":null,"restart":null}})"));
  // A command line may hold bytes that are not UTF-8; the message stays JSON.
  auto odd = nlohmann::json::parse(launch_message({std::string("in\xff", 3), "https://api.example"}));
  EXPECT_EQ(odd["launch"]["input"], "in\xEF\xBF\xBD");
  EXPECT_EQ(odd["launch"]["apiBaseUrl"], "https://api.example");
}

TEST(BridgeScript, IsTheScriptFileCalledWithTheAppsOrigin) {
  std::string script = bridge_script(app);
  EXPECT_EQ(script.rfind(std::string("(") + bridge_script_text + ")(\"velkor://app\");", 0), 0u);
  EXPECT_NE(std::string(bridge_script_text).find("window.top !== window"), std::string::npos);
  EXPECT_NE(bridge_script({"http", "localhost:5173"}).find("(\"http://localhost:5173\");"), std::string::npos);
}

TEST(WebResourceReply, AnswersWithTheAssetsHeadersOrAnHttpFailure) {
  const assets::AssetEntry script{"/assets/app.js", {}, 0, "text/javascript", ""};
  auto served = web_resource_reply(AssetAnswer{&script, {'x'}, assets::response_headers(script)});
  EXPECT_EQ(served.status, 200);
  EXPECT_EQ(served.reason, L"OK");
  std::wstring expected = L"Content-Type: text/javascript\r\nContent-Security-Policy: ";
  for (char c : assets::header_policy()) expected += static_cast<wchar_t>(c);
  expected += L"\r\nX-Content-Type-Options: nosniff\r\n";
  EXPECT_EQ(served.headers, expected);

  auto missing = web_resource_reply(AssetFailure{AssetRefusal::NotFound, "no such asset"});
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.headers, L"");
  EXPECT_EQ(web_resource_reply(AssetFailure{AssetRefusal::Corrupt, "bad stream"}).status, 500);
}

}  // namespace
}  // namespace velkor::win32

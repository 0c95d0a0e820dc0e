// The host's half of the WebView2 bridge: what goes back to the document, and the answers of the app's origin
// as WebView2 takes them.
#include "win32/bridge_script.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assets/response_headers.h"
#include "portable/launch_request.h"
#include "win32/web_resource.h"

namespace velkor::win32 {
namespace {

const Origin app{"velkor", "app"};

TEST(BridgeMessages, CarryTheJsonTextsOfAnswersAndLaterStartsAndSayWhenTokensChanged) {
  const std::string answer = R"({"id":7,"ok":true,"result":null})";
  // The answer travels as a string inside the message, not as a nested object, so the receiver
  // parses twice: once for the message, once for the text under "response".
  EXPECT_EQ(nlohmann::json::parse(response_message(answer)), (nlohmann::json{{"response", answer}}));
  const std::string later = launch_text({"bc1qexample", std::nullopt});
  EXPECT_EQ(nlohmann::json::parse(launch_message(later)), (nlohmann::json{{"launch", later}}));
  // A command line may hold bytes that are not UTF-8; the message and the record it carries stay JSON.
  auto odd = nlohmann::json::parse(launch_message(launch_text({std::string("in\xff", 3), "https://api.example"})));
  auto record = nlohmann::json::parse(odd["launch"].get<std::string>());
  // The lone byte FF is no valid UTF-8 and comes back as U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(record["input"], "in\xEF\xBF\xBD");
  EXPECT_EQ(record["apiBaseUrl"], "https://api.example");
  EXPECT_EQ(nlohmann::json::parse(tokens_changed_message()), (nlohmann::json{{"tokens", "changed"}}));
}

TEST(BridgeScript, IsTheScriptFileCalledWithTheAppsOrigin) {
  std::string script = bridge_script(app);
  // rfind from position 0 can match only at the very start, so nothing may come before the
  // parenthesised script and its call with the origin.
  EXPECT_EQ(script.rfind(std::string("(") + bridge_script_text + ")(\"velkor://app\");", 0), 0u);
  // window.top differs from window only inside a frame, so this pins the script's test for being
  // framed.
  EXPECT_NE(std::string(bridge_script_text).find("window.top !== window"), std::string::npos);
  EXPECT_NE(bridge_script({"http", "localhost:5173"}).find("(\"http://localhost:5173\");"), std::string::npos);
}

TEST(WebResourceReply, AnswersWithTheAssetsHeadersOrAnHttpFailure) {
  const assets::AssetEntry script{"/assets/app.js", {}, 0, "text/javascript", ""};
  auto served = web_resource_reply(AssetAnswer{&script, {'x'}, assets::response_headers(script)});
  EXPECT_EQ(served.status, 200);
  EXPECT_EQ(served.reason, L"OK");
  // The headers are expected in exactly this order, each ended by CR LF, the last one too. The
  // policy is widened char by char, which gives the right text only while it is ASCII.
  std::wstring expected = L"Content-Type: text/javascript\r\nContent-Security-Policy: ";
  for (char c : assets::header_policy()) expected += static_cast<wchar_t>(c);
  expected += L"\r\nX-Content-Type-Options: nosniff\r\n";
  EXPECT_EQ(served.headers, expected);

  // A failure has no headers at all, and the refusal picks the status: NotFound gives 404, Corrupt
  // gives 500.
  auto missing = web_resource_reply(AssetFailure{AssetRefusal::NotFound, "no such asset"});
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.headers, L"");
  EXPECT_EQ(web_resource_reply(AssetFailure{AssetRefusal::Corrupt, "bad stream"}).status, 500);
}

}  // namespace
}  // namespace velkor::win32

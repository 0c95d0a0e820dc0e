/*
 * Checks the two steps that decide which server may receive a kept token. exact_web_origin turns a
 * text into one normal spelling of a web origin or refuses it, and choose_token picks a kept token
 * whose origin matches the query in that spelling, or else one kept without an origin if the query
 * is for the saved provider.
 */
#include "portable/token_binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor {
namespace {

TEST(ExactWebOrigin, NamesOneOriginInOneSpelling) {
  struct Case {
    std::string text;
    std::optional<std::string> expected;
  };
  // A port is dropped only when it is the default of its own scheme: 443 goes under https and 80
  // under http, but https with port 80 keeps it.
  const Case cases[] = {
      {"https://api.example.org", "https://api.example.org"},
      {"HTTPS://API.Example.ORG", "https://api.example.org"},
      {"https://api.example.org:443", "https://api.example.org"},
      {"http://127.0.0.1:80", "http://127.0.0.1"},
      {"http://127.0.0.1:8787", "http://127.0.0.1:8787"},
      {"https://api.example.org:80", "https://api.example.org:80"},
      {"http://[::1]:8080", "http://[::1]:8080"},
      {"http://[::1]", "http://[::1]"},
      {"http://my_host.lan", "http://my_host.lan"},
      // Anything but a bare origin, so no spelling can stand for another server.
      {"https://api.example.org/", std::nullopt},
      {"https://api.example.org/api", std::nullopt},
      {"https://user@api.example.org", std::nullopt},
      {"https://api.example.org@evil.example", std::nullopt},
      {"https://api.example.org\\@evil.example", std::nullopt},
      {"https://api.example.org%2eevil", std::nullopt},
      {"https://api.example.org:", std::nullopt},
      {"https://api.example.org:99999x", std::nullopt},
      {"https://api.exa mple.org", std::nullopt},
      {"https://api.example.org\t", std::nullopt},
      {"https://", std::nullopt},
      {"ftp://api.example.org", std::nullopt},
      {"velkor://app", std::nullopt},
      {"api.example.org", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(exact_web_origin(c.text), c.expected) << c.text;
}

TEST(ChooseToken, HandsATokenOutOnlyToItsProvider) {
  const std::string saved = "https://api.example.org";
  struct Case {
    const char* what;
    // An empty pair of braces in this list is a token kept without an origin.
    std::vector<KeptToken> kept;
    TokenQuery query;
    std::optional<std::size_t> index;
    // True when the chosen token had no origin yet and is now to be tied to the asked one.
    bool bind;
  };
  // Position in the list does not decide: with an unbound token at 0 and a matching one at 1, the
  // answer is 1. A query that is no origin gets nothing, even if a kept token has the same text or
  // an unbound one is there.
  const Case cases[] = {
      {"nothing kept", {}, {saved, true}, std::nullopt, false},
      {"bound to the asked origin", {{saved}}, {saved, true}, 0, false},
      {"bound to it, asked for another provider in use", {{saved}}, {saved, false}, 0, false},
      {"bound in another spelling", {{"HTTPS://API.EXAMPLE.ORG:443"}}, {saved, false}, 0, false},
      {"bound elsewhere", {{"https://elsewhere.example"}}, {saved, true}, std::nullopt, false},
      {"bound to the same host over http", {{"http://api.example.org"}}, {saved, true}, std::nullopt, false},
      {"bound to the same host on another port",
       {{"https://api.example.org:8443"}},
       {saved, true},
       std::nullopt,
       false},
      {"kept without an origin, asked for the saved provider", {{}}, {saved, true}, 0, true},
      {"kept without an origin, asked for another", {{}}, {"https://elsewhere.example", false}, std::nullopt, false},
      {"the bound one wins over one without an origin", {{}, {saved}}, {saved, true}, 1, false},
      {"one bound elsewhere is passed over for the unbound",
       {{"https://elsewhere.example"}, {}},
       {saved, true},
       1,
       true},
      {"a query that is no origin",
       {{}, {"https://api.example.org/x"}},
       {"https://api.example.org/x", true},
       std::nullopt,
       false},
      {"a kept origin that is none matches nothing", {{"garbage"}}, {"https://garbage", true}, std::nullopt, false},
  };
  for (const Case& c : cases) {
    auto choice = choose_token(c.kept, c.query);
    // Must stop the test on a mismatch, because *c.index below may be read only when the case
    // expects a choice.
    ASSERT_EQ(choice.has_value(), c.index.has_value()) << c.what;
    if (!choice) continue;
    EXPECT_EQ(choice->index, *c.index) << c.what;
    EXPECT_EQ(choice->bind, c.bind) << c.what;
  }
}

}  // namespace
}  // namespace velkor

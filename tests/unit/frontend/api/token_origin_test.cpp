#include "api/token_origin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace velkor;

TEST(WebOrigin, OneSpellingPerProviderAndNoneForAddressesABrowserReadsOtherwise) {
  struct Case {
    std::string address;
    std::optional<std::string> origin;
  };
  const Case cases[] = {
      {"https://api.example.org/api/viewer/resolve?input=x", "https://api.example.org"},
      {"HTTPS://API.Example.org:443/x", "https://api.example.org"},
      {"http://127.0.0.1:80", "http://127.0.0.1"},
      {"http://127.0.0.1:8787?x#y", "http://127.0.0.1:8787"},
      {"https://api.example.org:8443", "https://api.example.org:8443"},
      {"http://[::1]:8080/p", "http://[::1]:8080"},
      // Ports as a browser writes them back: no leading zeros, the scheme's default left out, none past 65535.
      {"http://localhost:08080/", "http://localhost:8080"},
      {"http://localhost:0000000000008080", "http://localhost:8080"},
      {"http://localhost:0080/", "http://localhost"},
      {"https://api.example.org:00443", "https://api.example.org"},
      {"http://localhost:0443", "http://localhost:443"},
      {"http://[::1]:00080/", "http://[::1]"},
      {"http://localhost:000", "http://localhost:0"},
      {"http://localhost:65535", "http://localhost:65535"},
      {"http://localhost:065535", "http://localhost:65535"},
      {"http://localhost:65536", std::nullopt},
      {"http://localhost:99999", std::nullopt},
      {"http://localhost:100000", std::nullopt},
      {"http://localhost:+80", std::nullopt},
      {"https://api.example.org\\evil.example", "https://api.example.org"},  // a backslash ends the host, as "/"
      {"https://api.example.org@evil.example/", std::nullopt},
      {"https://user:pass@api.example.org/", std::nullopt},
      {"https://api.example.org%2F@evil.example", std::nullopt},
      {"https://api.exa\tmple.org/", std::nullopt},
      {"https://api.example.org:/", std::nullopt},
      {"https://api.example.org:8x/", std::nullopt},
      {"https:///x", std::nullopt},
      {"ftp://api.example.org", std::nullopt},
      {"/api/content-info/a", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(api::web_origin(c.address), c.origin) << c.address;
}

TEST(PlainHttp, WarnsForAnotherMachineOnly) {
  struct Case {
    const char* address;
    bool warned;
  };
  const Case cases[] = {
      {"http://api.example.org", true}, {"HTTP://192.168.1.5:8787/p", true}, {"http://127.0.0.1.example", true},
      {"http://user@127.0.0.1", true},  {"http://127.0.0.1:8787", false},    {"http://localhost/p", false},
      {"http://[::1]", false},          {"https://api.example.org", false},  {"https://192.168.1.5", false},
      {"velkor://app", false},
  };
  for (const Case& c : cases) EXPECT_EQ(api::plain_http_to_another_machine(c.address), c.warned) << c.address;
}

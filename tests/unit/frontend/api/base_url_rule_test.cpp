#include "api/base_url_rule.h"

#include <gtest/gtest.h>

using namespace velkor;

TEST(BaseUrlRule, OnlyWebAddressesOfAnotherOrigin) {
  struct Case {
    const char* base_url;
    const char* app_origin;
    bool accepted;
  } cases[] = {
      {"https://velkor.io", "velkor://app", true},
      {"http://127.0.0.1:9/prefix/", "velkor://app", true},
      {"HTTPS://API.Example", "velkor://app", true},
      {"http://127.0.0.1:5174", "http://127.0.0.1:5173", true},  // another port is another origin
      {"javascript:alert(1)//", "velkor://app", false},
      {"data:text/html,x", "velkor://app", false},
      {"blob:https://velkor.io/1", "velkor://app", false},
      {"velkor://app/", "velkor://app", false},
      {"file:///etc/passwd", "velkor://app", false},
      {"ftp://x.example", "velkor://app", false},
      {"//x.example", "velkor://app", false},
      {"http:x.example", "velkor://app", false},
      {"http://", "velkor://app", false},
      {"https://?q", "velkor://app", false},
      {"http://@", "velkor://app", false},
      {"", "velkor://app", false},
      // The app's own origin, however it is spelt.
      {"http://127.0.0.1:5173", "http://127.0.0.1:5173", false},
      {"http://127.0.0.1:5173/api/", "http://127.0.0.1:5173", false},
      {"HTTP://LOCALHOST", "http://localhost", false},
      {"http://localhost:80/", "http://localhost", false},
      {"https://app.example:443", "https://app.example", false},
      {"http://user:pw@localhost", "http://localhost", false},
      {"http://localhost\\@x.example", "http://localhost", false},
      {"http://localhost#@x.example", "http://localhost", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(api::acceptable_base_url(c.base_url, c.app_origin), c.accepted) << c.base_url << " from " << c.app_origin;
  }
}

#include "portable/navigation_rule.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

const Origin app{"velkor", "app"};

TEST(Origin, ReadsSchemeAndAuthority) {
  struct Case {
    const char* uri;
    std::optional<Origin> origin;
  };
  const Case cases[] = {
      {"velkor://app/index.html", Origin{"velkor", "app"}},
      {"VELKOR://App", Origin{"velkor", "app"}},
      {"velkor://app?x=1", Origin{"velkor", "app"}},
      {"http://localhost:5173/", Origin{"http", "localhost:5173"}},
      {"https://velkor.io/api#x", Origin{"https", "velkor.io"}},
      {"about:blank", std::nullopt},
      {"data:text/html,hi", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"velkor:///index.html", std::nullopt},
      {"velkor://user@app/", std::nullopt},
      {"velkor://app\\@evil/", std::nullopt},
      {"1velkor://app/", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(origin_of(c.uri), c.origin) << c.uri;
}

TEST(NavigationRule, TheTopFrameStaysOnTheAppsOrigin) {
  EXPECT_EQ(top_frame_verdict("velkor://app/index.html", app), NavigationVerdict::allow);
  EXPECT_EQ(top_frame_verdict("velkor://app/", app), NavigationVerdict::allow);
  const char* away[] = {"velkor://app.evil/index.html",
                        "velkor://other/",
                        "https://velkor.io/",
                        "http://app/",
                        "about:blank",
                        "data:text/html,x",
                        "blob:velkor://app/1234",
                        ""};
  for (const char* uri : away) EXPECT_EQ(top_frame_verdict(uri, app), NavigationVerdict::refuse) << uri;
}

TEST(NavigationRule, NewWindowsOpenInTheSystemBrowserOnlyForClickedWebAddresses) {
  struct Case {
    const char* uri;
    UserGesture gesture;
    NavigationVerdict verdict;
  };
  const Case cases[] = {
      {"https://velkor.io/resources/developers/apis", UserGesture::yes, NavigationVerdict::open_in_system_browser},
      {"http://127.0.0.1:8000/page", UserGesture::yes, NavigationVerdict::open_in_system_browser},
      {"HTTPS://EXAMPLE.COM/", UserGesture::yes, NavigationVerdict::open_in_system_browser},
      {"https://velkor.io/", UserGesture::no, NavigationVerdict::refuse},
      {"velkor://app/index.html", UserGesture::yes, NavigationVerdict::refuse},
      {"file:///etc/passwd", UserGesture::yes, NavigationVerdict::refuse},
      {"javascript:alert(1)", UserGesture::yes, NavigationVerdict::refuse},
      {"data:text/html,x", UserGesture::yes, NavigationVerdict::refuse},
      {"about:blank", UserGesture::yes, NavigationVerdict::refuse},
      {"mailto:a@b.c", UserGesture::yes, NavigationVerdict::refuse},
      {"", UserGesture::yes, NavigationVerdict::refuse},
  };
  for (const Case& c : cases) EXPECT_EQ(new_window_verdict(c.uri, c.gesture), c.verdict) << c.uri;
}

}  // namespace
}  // namespace velkor

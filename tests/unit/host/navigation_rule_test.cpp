#include "portable/navigation_rule.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

const Origin app{"velkor", "app"};

// A navigation to `uri` begun by `start`, and what the rule under test decides of it.
struct StartCase {
  const char* uri;
  NavigationStart start;
  NavigationVerdict verdict;
};

TEST(Origin, ReadsSchemeAndAuthorityAndWritesThemBack) {
  struct Case {
    const char* uri;
    std::optional<Origin> origin;
    const char* text = "";  // the origin's text, as location.origin gives it
  };
  const Case cases[] = {
      {"velkor://app/index.html", Origin{"velkor", "app"}, "velkor://app"},
      {"VELKOR://App", Origin{"velkor", "app"}, "velkor://app"},
      {"velkor://app?x=1", Origin{"velkor", "app"}, "velkor://app"},
      {"http://localhost:5173/", Origin{"http", "localhost:5173"}, "http://localhost:5173"},
      {"https://velkor.io/api#x", Origin{"https", "velkor.io"}, "https://velkor.io"},
      {"about:blank", std::nullopt},
      {"data:text/html,hi", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"velkor:///index.html", std::nullopt},
      {"velkor://user@app/", std::nullopt},
      {"velkor://app\\@evil/", std::nullopt},
      {"1velkor://app/", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<Origin> read = origin_of(c.uri);
    EXPECT_EQ(read, c.origin) << c.uri;
    EXPECT_EQ(read ? origin_text(*read) : "", c.text) << c.uri;
    if (read) {
      EXPECT_EQ(origin_of(origin_text(*read)), read) << c.uri;
    }
  }
}

TEST(NavigationRule, TheAppsDocumentGoesIntoTheTopFrameOnly) {
  const char* app_documents[] = {"velkor://app/index.html", "velkor://app/", "VELKOR://APP/index.html?x#y"};
  for (const char* uri : app_documents) {
    EXPECT_EQ(document_verdict(uri, app, FrameKind::top), NavigationVerdict::allow) << uri;
    EXPECT_EQ(document_verdict(uri, app, FrameKind::inner), NavigationVerdict::refuse) << uri;
  }
  const char* others[] = {"velkor://app.evil/index.html",
                          "velkor://other/",
                          "https://velkor.io/",
                          "http://app/",
                          "about:blank",
                          "data:text/html,x",
                          "blob:velkor://app/1234",
                          ""};
  for (const char* uri : others) {
    EXPECT_EQ(document_verdict(uri, app, FrameKind::top), NavigationVerdict::refuse) << uri;
    EXPECT_EQ(document_verdict(uri, app, FrameKind::inner), NavigationVerdict::allow) << uri;
  }
}

TEST(NavigationRule, OnlyTheHostAndTheTopFramesOwnStepsAskForTheAppsDocument) {
  const StartCase cases[] = {
      {"velkor://app/index.html", NavigationStart::host, NavigationVerdict::allow},
      {"velkor://app/index.html", NavigationStart::reload, NavigationVerdict::allow},
      {"velkor://app/index.html", NavigationStart::history, NavigationVerdict::allow},
      // A link, a form, a script or a frame's address, from whichever document: embedding the app.
      {"velkor://app/index.html", NavigationStart::page, NavigationVerdict::refuse},
      {"velkor://App/", NavigationStart::page, NavigationVerdict::refuse},
      {"https://api.example/api/inscription/x?viewer=1&embed=1", NavigationStart::page, NavigationVerdict::allow},
      {"about:blank", NavigationStart::page, NavigationVerdict::allow},
      {"data:text/html,x", NavigationStart::page, NavigationVerdict::allow},
  };
  for (const StartCase& c : cases) {
    EXPECT_EQ(navigation_verdict(c.uri, app, c.start), c.verdict) << c.uri << " " << static_cast<int>(c.start);
  }
}

TEST(NavigationRule, TheTopFrameStartsOnlyTheAppsDocumentAndNotFromThePage) {
  const StartCase cases[] = {
      {"velkor://app/", NavigationStart::host, NavigationVerdict::allow},
      {"velkor://app/", NavigationStart::reload, NavigationVerdict::allow},
      {"velkor://app/", NavigationStart::history, NavigationVerdict::allow},
      {"velkor://app/other", NavigationStart::page, NavigationVerdict::refuse},
      // Whatever started it, another document never replaces the app in the top frame.
      {"https://api.example/content/x", NavigationStart::page, NavigationVerdict::refuse},
      {"https://api.example/content/x", NavigationStart::history, NavigationVerdict::refuse},
      {"about:blank", NavigationStart::reload, NavigationVerdict::refuse},
      {"", NavigationStart::host, NavigationVerdict::refuse},
  };
  for (const StartCase& c : cases) {
    EXPECT_EQ(top_frame_verdict(c.uri, app, c.start), c.verdict) << c.uri << " " << static_cast<int>(c.start);
  }
}

TEST(NavigationRule, TheHostsOwnLoadIsTheFirstPageNavigationToTheAppAfterItAsked) {
  HostLoadMark mark;
  // Before the host asks, the app's address from a page is the page's.
  EXPECT_EQ(mark.start_of("velkor://app/", app, NavigationStart::page), NavigationStart::page);
  mark.asked();
  // Other navigations meanwhile leave the mark in place: a frame's, a reload, another origin.
  EXPECT_EQ(mark.start_of("https://api.example/", app, NavigationStart::page), NavigationStart::page);
  EXPECT_EQ(mark.start_of("velkor://app/", app, NavigationStart::reload), NavigationStart::reload);
  EXPECT_EQ(mark.start_of("velkor://app/", app, NavigationStart::page), NavigationStart::host);
  // Used up: the next one is the page's again.
  EXPECT_EQ(mark.start_of("velkor://app/", app, NavigationStart::page), NavigationStart::page);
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

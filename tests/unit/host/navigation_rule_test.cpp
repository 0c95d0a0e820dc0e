/*
 * Pins down which navigations the web view may make, from parsing an address into an origin up to
 * the verdict on it. Separate tables cover a document judged by the frame it lands in, a
 * navigation judged by what began it, the top frame, which combines both concerns, and new
 * windows. HostLoadMark is the one piece with state: it tells the host's own load apart from a
 * page's, so its calls are checked in sequence.
 */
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
    // Rows that expect no origin leave this out; the check below falls back to the same default
    // when nothing was read.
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
      // Writing an origin out and reading it again must give the same origin, so the text form
      // loses nothing.
      EXPECT_EQ(origin_of(origin_text(*read)), read) << c.uri;
    }
  }
}

// The two frame kinds get opposite verdicts for every address here: what the top frame takes, an
// inner frame refuses, and the other way round.
TEST(NavigationRule, TheAppsDocumentGoesIntoTheTopFrameOnly) {
  const char* app_documents[] = {"velkor://app/index.html", "velkor://app/", "VELKOR://APP/index.html?x#y"};
  for (const char* uri : app_documents) {
    EXPECT_EQ(document_verdict(uri, app, FrameKind::Top), NavigationVerdict::Allow) << uri;
    EXPECT_EQ(document_verdict(uri, app, FrameKind::Inner), NavigationVerdict::Refuse) << uri;
  }
  // Near misses of the app's origin: a longer host that begins with "app", the right host under
  // another scheme, and a blob address that merely contains the origin. A match on a prefix or a
  // substring would let some of these into the top frame.
  const char* others[] = {"velkor://app.evil/index.html",
                          "velkor://other/",
                          "https://velkor.io/",
                          "http://app/",
                          "about:blank",
                          "data:text/html,x",
                          "blob:velkor://app/1234",
                          ""};
  for (const char* uri : others) {
    EXPECT_EQ(document_verdict(uri, app, FrameKind::Top), NavigationVerdict::Refuse) << uri;
    EXPECT_EQ(document_verdict(uri, app, FrameKind::Inner), NavigationVerdict::Allow) << uri;
  }
}

// This verdict is given no frame, so it can refuse a page's request for the app's document but has
// to allow other addresses, which may be meant for an inner frame.
TEST(NavigationRule, OnlyTheHostAndTheTopFramesOwnStepsAskForTheAppsDocument) {
  const StartCase cases[] = {
      {"velkor://app/index.html", NavigationStart::Host, NavigationVerdict::Allow},
      {"velkor://app/index.html", NavigationStart::Reload, NavigationVerdict::Allow},
      {"velkor://app/index.html", NavigationStart::History, NavigationVerdict::Allow},
      // A link, a form, a script or a frame's address, from whichever document: embedding the app.
      {"velkor://app/index.html", NavigationStart::Page, NavigationVerdict::Refuse},
      {"velkor://App/", NavigationStart::Page, NavigationVerdict::Refuse},
      {"https://api.example/api/inscription/x?viewer=1&embed=1", NavigationStart::Page, NavigationVerdict::Allow},
      {"about:blank", NavigationStart::Page, NavigationVerdict::Allow},
      {"data:text/html,x", NavigationStart::Page, NavigationVerdict::Allow},
  };
  // The start is printed as a number because the same address appears in several rows.
  for (const StartCase& c : cases) {
    EXPECT_EQ(navigation_verdict(c.uri, app, c.start), c.verdict) << c.uri << " " << static_cast<int>(c.start);
  }
}

// Stricter than navigation_verdict: both the address and the start must pass. about:blank begun by
// a page is allowed there, but here even a reload of it is refused.
TEST(NavigationRule, TheTopFrameStartsOnlyTheAppsDocumentAndNotFromThePage) {
  const StartCase cases[] = {
      {"velkor://app/", NavigationStart::Host, NavigationVerdict::Allow},
      {"velkor://app/", NavigationStart::Reload, NavigationVerdict::Allow},
      {"velkor://app/", NavigationStart::History, NavigationVerdict::Allow},
      {"velkor://app/other", NavigationStart::Page, NavigationVerdict::Refuse},
      // Whatever started it, another document never replaces the app in the top frame.
      {"https://api.example/content/x", NavigationStart::Page, NavigationVerdict::Refuse},
      {"https://api.example/content/x", NavigationStart::History, NavigationVerdict::Refuse},
      {"about:blank", NavigationStart::Reload, NavigationVerdict::Refuse},
      {"", NavigationStart::Host, NavigationVerdict::Refuse},
  };
  for (const StartCase& c : cases) {
    EXPECT_EQ(top_frame_verdict(c.uri, app, c.start), c.verdict) << c.uri << " " << static_cast<int>(c.start);
  }
}

// The calls share one mark and build on each other, so their order is part of the test.
TEST(NavigationRule, TheHostsOwnLoadIsTheFirstPageNavigationToTheAppAfterItAsked) {
  HostLoadMark mark;
  // Before the host asks, the app's address from a page is the page's.
  EXPECT_EQ(mark.start_of("velkor://app/", app, NavigationStart::Page), NavigationStart::Page);
  // Arms the mark for a single load.
  mark.asked();
  // Other navigations meanwhile leave the mark in place: a frame's, a reload, another origin.
  EXPECT_EQ(mark.start_of("https://api.example/", app, NavigationStart::Page), NavigationStart::Page);
  // A reload keeps its own kind even though the address matches, and does not use up the mark.
  EXPECT_EQ(mark.start_of("velkor://app/", app, NavigationStart::Reload), NavigationStart::Reload);
  // Address and start both match now, so the navigation reported as a page's is returned as the
  // host's, which the verdicts above let through to the app's document.
  EXPECT_EQ(mark.start_of("velkor://app/", app, NavigationStart::Page), NavigationStart::Host);
  // Used up: the next one is the page's again.
  EXPECT_EQ(mark.start_of("velkor://app/", app, NavigationStart::Page), NavigationStart::Page);
}

// Two conditions must hold together: an http or https scheme, in either case, and a user gesture.
// Otherwise the window is refused, and even the app's own document gets no second window.
TEST(NavigationRule, NewWindowsOpenInTheSystemBrowserOnlyForClickedWebAddresses) {
  struct Case {
    const char* uri;
    UserGesture gesture;
    NavigationVerdict verdict;
  };
  const Case cases[] = {
      {"https://velkor.io/resources/developers/apis", UserGesture::Yes, NavigationVerdict::OpenInSystemBrowser},
      {"http://127.0.0.1:8000/page", UserGesture::Yes, NavigationVerdict::OpenInSystemBrowser},
      {"HTTPS://EXAMPLE.COM/", UserGesture::Yes, NavigationVerdict::OpenInSystemBrowser},
      {"https://velkor.io/", UserGesture::No, NavigationVerdict::Refuse},
      {"velkor://app/index.html", UserGesture::Yes, NavigationVerdict::Refuse},
      {"file:///etc/passwd", UserGesture::Yes, NavigationVerdict::Refuse},
      {"javascript:alert(1)", UserGesture::Yes, NavigationVerdict::Refuse},
      {"data:text/html,x", UserGesture::Yes, NavigationVerdict::Refuse},
      {"about:blank", UserGesture::Yes, NavigationVerdict::Refuse},
      {"mailto:a@b.c", UserGesture::Yes, NavigationVerdict::Refuse},
      {"", UserGesture::Yes, NavigationVerdict::Refuse},
  };
  for (const Case& c : cases) EXPECT_EQ(new_window_verdict(c.uri, c.gesture), c.verdict) << c.uri;
}

}  // namespace
}  // namespace velkor

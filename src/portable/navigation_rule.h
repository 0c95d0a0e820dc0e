#pragma once
// What the window does with navigations: it only ever shows the app's document, and only in its top frame.

#include <string_view>

#include "common/web_origin.h"

namespace velkor {

enum class NavigationVerdict { Allow, Refuse, OpenInSystemBrowser };

enum class UserGesture { No, Yes };

// Which frame a document is about to load into.
enum class FrameKind { Top, Inner };

// How a navigation started. WebKit does not say which frame it is for, so the app's document may be asked for
// only by the host's own loads and by the top frame's reloads and history steps: an inner frame never held it.
enum class NavigationStart { Host, Reload, History, Page };

// A document about to replace a frame's content: the top frame shows only the app's origin, an inner frame
// never does (inscription content that embeds the app would hold the app's document and reach what it may).
NavigationVerdict document_verdict(std::string_view uri, const Origin& app_origin, FrameKind frame);

// A navigation about to start in some frame. Everything but the app's origin goes ahead (frames navigate
// freely inside their sandbox; the top frame is held by `document_verdict` once the response arrives).
NavigationVerdict navigation_verdict(std::string_view uri, const Origin& app_origin, NavigationStart start);

// A top-frame navigation about to start, where the engine tells the top frame apart then (WebView2): both rules
// at once, as the app's document must be all the top frame ever shows.
NavigationVerdict top_frame_verdict(std::string_view uri, const Origin& app_origin, NavigationStart start);

// Tells the host's own load of the app's document from the page's: it is the first navigation to the app's
// origin after the host asked for one, since nothing else is pending then.
class HostLoadMark {
 public:
  void asked() { pending_ = true; }
  // `start` as the engine reports it; NavigationStart::Host for the host's own load, which it consumes.
  NavigationStart start_of(std::string_view uri, const Origin& app_origin, NavigationStart start);

 private:
  bool pending_ = false;
};

// A request for a new window: target "_blank" links, window.open, popups from frames. Never a window of
// the host: web addresses the user's click asked for go to the system browser, everything else is refused.
NavigationVerdict new_window_verdict(std::string_view uri, UserGesture gesture);

}  // namespace velkor

#pragma once
// What the window does with navigations: it only ever shows the app's document.

#include <string_view>

#include "portable/origin.h"

namespace velkor {

enum class NavigationVerdict { allow, refuse, open_in_system_browser };

enum class UserGesture { no, yes };

// A document about to replace the window's content.
NavigationVerdict top_frame_verdict(std::string_view uri, const Origin& app_origin);

// A request for a new window: target "_blank" links, window.open, popups from frames. Never a window of
// the host: web addresses the user's click asked for go to the system browser, everything else is refused.
NavigationVerdict new_window_verdict(std::string_view uri, UserGesture gesture);

}  // namespace velkor

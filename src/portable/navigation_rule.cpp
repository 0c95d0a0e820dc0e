/*
 * Decides navigations by comparing the address's origin with the app's, then by frame, start or
 * user gesture. Addresses without a parsable origin count as foreign, so they are refused in the
 * top frame and as new windows.
 */
#include "portable/navigation_rule.h"

#include <optional>

namespace velkor {

NavigationVerdict document_verdict(std::string_view uri, const Origin& app_origin, FrameKind frame) {
  const bool app = has_origin(uri, app_origin);
  // Allowed when both sides agree: app origin in the top frame, or foreign origin in an inner one.
  return app == (frame == FrameKind::Top) ? NavigationVerdict::Allow : NavigationVerdict::Refuse;
}

NavigationVerdict navigation_verdict(std::string_view uri, const Origin& app_origin, NavigationStart start) {
  if (!has_origin(uri, app_origin) || start != NavigationStart::Page) return NavigationVerdict::Allow;
  return NavigationVerdict::Refuse;
}

NavigationVerdict top_frame_verdict(std::string_view uri, const Origin& app_origin, NavigationStart start) {
  // A page-started load of the app's document is refused here, although the document rule alone
  // would allow it.
  if (navigation_verdict(uri, app_origin, start) == NavigationVerdict::Refuse) return NavigationVerdict::Refuse;
  return document_verdict(uri, app_origin, FrameKind::Top);
}

NavigationStart HostLoadMark::start_of(std::string_view uri, const Origin& app_origin, NavigationStart start) {
  // Foreign addresses, reloads and history steps leave the mark pending for the host's own load.
  if (!pending_ || start != NavigationStart::Page || !has_origin(uri, app_origin)) return start;
  pending_ = false;
  return NavigationStart::Host;
}

NavigationVerdict new_window_verdict(std::string_view uri, UserGesture gesture) {
  if (gesture != UserGesture::Yes) return NavigationVerdict::Refuse;
  std::optional<Origin> origin = origin_of(uri);
  if (!origin || (origin->scheme != "http" && origin->scheme != "https")) return NavigationVerdict::Refuse;
  return NavigationVerdict::OpenInSystemBrowser;
}

}  // namespace velkor

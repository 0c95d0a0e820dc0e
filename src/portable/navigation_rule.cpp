#include "portable/navigation_rule.h"

#include <optional>

namespace velkor {

NavigationVerdict document_verdict(std::string_view uri, const Origin& app_origin, FrameKind frame) {
  const bool app = has_origin(uri, app_origin);
  return app == (frame == FrameKind::top) ? NavigationVerdict::allow : NavigationVerdict::refuse;
}

NavigationVerdict navigation_verdict(std::string_view uri, const Origin& app_origin, NavigationStart start) {
  if (!has_origin(uri, app_origin) || start != NavigationStart::page) return NavigationVerdict::allow;
  return NavigationVerdict::refuse;
}

NavigationVerdict top_frame_verdict(std::string_view uri, const Origin& app_origin, NavigationStart start) {
  if (navigation_verdict(uri, app_origin, start) == NavigationVerdict::refuse) return NavigationVerdict::refuse;
  return document_verdict(uri, app_origin, FrameKind::top);
}

NavigationStart HostLoadMark::start_of(std::string_view uri, const Origin& app_origin, NavigationStart start) {
  if (!pending_ || start != NavigationStart::page || !has_origin(uri, app_origin)) return start;
  pending_ = false;
  return NavigationStart::host;
}

NavigationVerdict new_window_verdict(std::string_view uri, UserGesture gesture) {
  if (gesture != UserGesture::yes) return NavigationVerdict::refuse;
  std::optional<Origin> origin = origin_of(uri);
  if (!origin || (origin->scheme != "http" && origin->scheme != "https")) return NavigationVerdict::refuse;
  return NavigationVerdict::open_in_system_browser;
}

}  // namespace velkor

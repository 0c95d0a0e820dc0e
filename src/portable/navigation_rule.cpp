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

NavigationVerdict new_window_verdict(std::string_view uri, UserGesture gesture) {
  if (gesture != UserGesture::yes) return NavigationVerdict::refuse;
  std::optional<Origin> origin = origin_of(uri);
  if (!origin || (origin->scheme != "http" && origin->scheme != "https")) return NavigationVerdict::refuse;
  return NavigationVerdict::open_in_system_browser;
}

}  // namespace velkor

#include "portable/navigation_rule.h"

#include <optional>

namespace velkor {

NavigationVerdict top_frame_verdict(std::string_view uri, const Origin& app_origin) {
  return has_origin(uri, app_origin) ? NavigationVerdict::allow : NavigationVerdict::refuse;
}

NavigationVerdict new_window_verdict(std::string_view uri, UserGesture gesture) {
  if (gesture != UserGesture::yes) return NavigationVerdict::refuse;
  std::optional<Origin> origin = origin_of(uri);
  if (!origin || (origin->scheme != "http" && origin->scheme != "https")) return NavigationVerdict::refuse;
  return NavigationVerdict::open_in_system_browser;
}

}  // namespace velkor

#include "gtk/web_context.h"

#include <unistd.h>

#include <memory>
#include <string>

#include "portable/memory_limit.h"

namespace velkor::gtk {
namespace {

std::uint64_t physical_memory() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long page_size = sysconf(_SC_PAGESIZE);
  return pages > 0 && page_size > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(page_size) : 0;
}

using memory_settings_ptr =
    std::unique_ptr<WebKitMemoryPressureSettings, ReleaseWith<webkit_memory_pressure_settings_free>>;

// The web process frees caches from half the limit on and harder from three quarters; at the limit it ends,
// measured every second, so that content which keeps allocating is stopped soon after it gets there.
memory_settings_ptr content_memory_settings() {
  memory_settings_ptr settings(webkit_memory_pressure_settings_new());
  const char* lowered = g_getenv(content_memory_limit_variable);
  std::uint64_t limit =
      content_memory_limit_mib(physical_memory(), lowered ? std::optional<std::string_view>(lowered) : std::nullopt);
  webkit_memory_pressure_settings_set_memory_limit(settings.get(), static_cast<guint>(limit));
  // Each threshold must stay below the next at every step, and the conservative one starts at the strict one's.
  webkit_memory_pressure_settings_set_strict_threshold(settings.get(), 0.75);
  webkit_memory_pressure_settings_set_conservative_threshold(settings.get(), 0.5);
  webkit_memory_pressure_settings_set_kill_threshold(settings.get(), 1.0);
  webkit_memory_pressure_settings_set_poll_interval(settings.get(), 1.0);
  return settings;
}

}  // namespace

g_object_ptr<WebKitWebContext> create_persistent_web_context(const AppIdentity& identity) {
  std::string folder(identity.identifier);
  text_ptr data_directory(g_build_filename(g_get_user_data_dir(), folder.c_str(), nullptr));
  text_ptr cache_directory(g_build_filename(g_get_user_cache_dir(), folder.c_str(), nullptr));
  auto manager = adopt(webkit_website_data_manager_new("base-data-directory", data_directory.get(),
                                                       "base-cache-directory", cache_directory.get(), nullptr));
  memory_settings_ptr memory = content_memory_settings();
  return adopt(WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", manager.get(),
                                               "memory-pressure-settings", memory.get(), nullptr)));
}

}  // namespace velkor::gtk

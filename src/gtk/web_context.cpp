#include "gtk/web_context.h"

#include <string>

namespace velkor::gtk {

g_object_ptr<WebKitWebContext> create_persistent_web_context(const AppIdentity& identity) {
  std::string folder(identity.identifier);
  text_ptr data_directory(g_build_filename(g_get_user_data_dir(), folder.c_str(), nullptr));
  text_ptr cache_directory(g_build_filename(g_get_user_cache_dir(), folder.c_str(), nullptr));
  auto manager = adopt(webkit_website_data_manager_new("base-data-directory", data_directory.get(),
                                                       "base-cache-directory", cache_directory.get(), nullptr));
  return adopt(webkit_web_context_new_with_website_data_manager(manager.get()));
}

}  // namespace velkor::gtk

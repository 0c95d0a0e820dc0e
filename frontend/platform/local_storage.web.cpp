/*
 * Forwards each storage call to one function on the Emscripten module, passing the operation's
 * name, the key, and the value or null.
 */
#include "platform/browser_services.h"

namespace velkor::platform {

using emscripten::val;

std::optional<std::string> LocalStorage::get(std::string_view key) const {
  val value = val::module_property("velkorStorage")(std::string("get"), std::string(key), val::null());
  // Any result but a string counts as no entry.
  if (!value.isString()) return std::nullopt;
  return value.as<std::string>();
}

void LocalStorage::set(std::string_view key, std::string_view value) {
  val::module_property("velkorStorage")(std::string("set"), std::string(key), std::string(value));
}

void LocalStorage::remove(std::string_view key) {
  val::module_property("velkorStorage")(std::string("remove"), std::string(key), val::null());
}

}  // namespace velkor::platform

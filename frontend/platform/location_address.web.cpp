/*
 * Reads the browser's location anew on each call and passes address changes to a function on the
 * module.
 */
#include "platform/browser_services.h"

namespace velkor::platform {

using emscripten::val;

std::string LocationAddress::origin() const { return val::global("location")["origin"].as<std::string>(); }

std::string LocationAddress::path() const { return val::global("location")["pathname"].as<std::string>(); }

std::string LocationAddress::query() const {
  std::string search = val::global("location")["search"].as<std::string>();
  // Drops the leading "?": "?a=1" becomes "a=1". An empty search is kept apart because substr(1)
  // is out of range on it.
  return search.empty() ? search : search.substr(1);
}

void LocationAddress::replace(const std::string& path_and_query) {
  val::module_property("velkorReplaceAddress")(path_and_query);
}

}  // namespace velkor::platform

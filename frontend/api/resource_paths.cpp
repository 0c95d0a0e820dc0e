/*
 * Puts the encoded identifier into the named query parameter, or, without one, at the path's end
 * ahead of the fixed query.
 */
#include "api/resource_paths.h"

#include "api/uri_component.h"

namespace velkor::api {

std::string resource_path(const api_paths::ResourcePath& resource, std::string_view identifier) {
  std::string path(resource.path);
  if (!resource.parameter.empty()) {
    return path + "?" + std::string(resource.parameter) + "=" + encode_uri_component(identifier);
  }
  return path + encode_path_segment(identifier) + std::string(resource.query);
}

}  // namespace velkor::api

#pragma once
// The paths of the viewer API's resources, each described once. The document builds its requests and addresses
// from these records and the viewer API server registers its routes from them, so the two cannot spell a path
// differently.

#include <string>
#include <string_view>

namespace velkor::api_paths {

// The default provider serves a routed resource only under /api/viewer-api/; other providers, and every
// resource that is not routed, take the path as it stands.
enum class Routing { Plain, Routed };

struct ResourcePath {
  std::string_view name;
  // The path up to the identifier, which follows as one path segment.
  std::string_view path;
  Routing routing = Routing::Plain;
  // A fixed query after the identifier's segment: which view of the resource is asked for.
  std::string_view query = {};
  // When set, the identifier travels as the value of this query parameter instead of a path segment.
  std::string_view parameter = {};

  bool operator==(const ResourcePath&) const = default;
};

inline constexpr std::string_view api_root = "/api/";
inline constexpr std::string_view routed_root = "/api/viewer-api/";

inline constexpr ResourcePath resolve{"resolve", "/api/viewer/resolve", Routing::Routed, {}, "input"};
inline constexpr ResourcePath content_info{"content-info", "/api/content-info/", Routing::Routed};
inline constexpr ResourcePath content_spec{"content-spec", "/api/content-spec/", Routing::Routed};
inline constexpr ResourcePath content_summary{"content-summary", "/api/content-summary/", Routing::Routed};
inline constexpr ResourcePath content_composition{"content-composition", "/api/content-composition/", Routing::Routed};
inline constexpr ResourcePath content_offsets{"content-offsets", "/api/content-offsets/", Routing::Routed};
inline constexpr ResourcePath output{"output", "/api/ord/output/", Routing::Routed};
inline constexpr ResourcePath collection_meta{"collection-meta", "/api/collection-meta/"};
// One path, three views chosen by the query: raw content (also the runtime's assets), the case base document and
// the frame document.
inline constexpr std::string_view inscription = "/api/inscription/";
inline constexpr ResourcePath raw_inscription{"raw-inscription", inscription, Routing::Plain, "?raw=1"};
inline constexpr ResourcePath case_base{"case-base", inscription, Routing::Plain, "?raw=1&base=1"};
inline constexpr ResourcePath inscription_frame{"inscription-frame", inscription, Routing::Plain, "?viewer=1&embed=1"};
// What inscription content loads recursively from the API origin.
inline constexpr ResourcePath content{"content", "/content/"};
inline constexpr ResourcePath recursive_inscription{"recursive-inscription", "/r/inscription/"};
inline constexpr ResourcePath children{"children", "/r/children/"};

inline constexpr ResourcePath all[] = {
    resolve,           content_info, content_spec,          content_summary, content_composition,
    content_offsets,   output,       collection_meta,       raw_inscription, case_base,
    inscription_frame, content,      recursive_inscription, children,
};

// The default grids' pictures: the first for up to 4 items, the second for up to 9, the third beyond.
inline constexpr std::string_view layout_images = "/products/container-layouts";
inline constexpr std::string_view grid_2x2_picture = "/products/container-layouts/display_grid_4_default.png";
inline constexpr std::string_view grid_3x3_picture = "/products/container-layouts/display_grid_9_default.webp";
inline constexpr std::string_view grid_4x4_picture = "/products/container-layouts/display_grid_16_default.webp";

// Whether the default provider serves `path` (which begins with "/") under /api/viewer-api/: it begins, letter
// case and query included, with a routed resource's path, and is not in that form already.
constexpr bool is_routed(std::string_view path) {
  if (path.starts_with(routed_root)) return false;
  for (const ResourcePath& resource : all) {
    if (resource.routing == Routing::Routed && path.starts_with(resource.path)) return true;
  }
  return false;
}

// The default provider's form of a routed path: viewer-api/ put after its leading /api/.
inline std::string routed_form(std::string_view path) {
  return std::string(routed_root) + std::string(path.substr(api_root.size()));
}

namespace detail {

constexpr bool routed_paths_begin_with_api_root() {
  for (const ResourcePath& resource : all) {
    if (resource.routing == Routing::Routed && !resource.path.starts_with(api_root)) return false;
  }
  return true;
}

constexpr bool in_layout_images(std::string_view picture) {
  return picture.starts_with(layout_images) && picture.substr(layout_images.size()).starts_with('/');
}

}  // namespace detail

static_assert(detail::routed_paths_begin_with_api_root(), "routed_form keeps what follows /api/");
static_assert(detail::in_layout_images(grid_2x2_picture) && detail::in_layout_images(grid_3x3_picture) &&
                  detail::in_layout_images(grid_4x4_picture),
              "the server serves layout pictures from that folder only");

}  // namespace velkor::api_paths

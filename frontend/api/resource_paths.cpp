#include "api/resource_paths.h"

#include "api/uri_component.h"

namespace velkor::api {

namespace {

std::string under(std::string_view resource, std::string_view id, std::string_view query = {}) {
  return std::string(resource) + encode_path_segment(id) + std::string(query);
}

}  // namespace

std::string resolve_path(std::string_view input) { return "/api/viewer/resolve?input=" + encode_uri_component(input); }
std::string content_info_path(std::string_view id) { return under("/api/content-info/", id); }
std::string content_spec_path(std::string_view id) { return under("/api/content-spec/", id); }
std::string content_summary_path(std::string_view id) { return under("/api/content-summary/", id); }
std::string content_composition_path(std::string_view id) { return under("/api/content-composition/", id); }
std::string content_offsets_path(std::string_view utxo) { return under("/api/content-offsets/", utxo); }
std::string output_path(std::string_view utxo) { return under("/api/ord/output/", utxo); }
std::string collection_meta_path(std::string_view id) { return under("/api/collection-meta/", id); }
std::string raw_inscription_path(std::string_view id) { return under("/api/inscription/", id, "?raw=1"); }
std::string case_base_path(std::string_view id) { return under("/api/inscription/", id, "?raw=1&base=1"); }
std::string inscription_frame_path(std::string_view id) { return under("/api/inscription/", id, "?viewer=1&embed=1"); }

}  // namespace velkor::api

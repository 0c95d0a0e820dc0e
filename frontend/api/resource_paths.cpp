#include "api/resource_paths.h"

#include "api/uri_component.h"

namespace velkor::api {

namespace {

std::string carried(std::string_view id, Encoding encoding) {
  return encoding == Encoding::Component ? encode_uri_component(id) : std::string(id);
}

}  // namespace

std::string resolve_path(std::string_view input) { return "/api/viewer/resolve?input=" + encode_uri_component(input); }
std::string content_info_path(std::string_view id, Encoding encoding) {
  return "/api/content-info/" + carried(id, encoding);
}
std::string content_spec_path(std::string_view id) { return "/api/content-spec/" + std::string(id); }
std::string content_summary_path(std::string_view id) { return "/api/content-summary/" + encode_uri_component(id); }
std::string content_composition_path(std::string_view id) { return "/api/content-composition/" + std::string(id); }
std::string content_offsets_path(std::string_view utxo) { return "/api/content-offsets/" + encode_uri_component(utxo); }
std::string output_path(std::string_view utxo) { return "/api/ord/output/" + encode_uri_component(utxo); }
std::string collection_meta_path(std::string_view id) { return "/api/collection-meta/" + encode_uri_component(id); }
std::string raw_inscription_path(std::string_view id, Encoding encoding) {
  return "/api/inscription/" + carried(id, encoding) + "?raw=1";
}
std::string case_base_path(std::string_view id) {
  return "/api/inscription/" + encode_uri_component(id) + "?raw=1&base=1";
}
std::string inscription_frame_path(std::string_view id) {
  return "/api/inscription/" + std::string(id) + "?viewer=1&embed=1";
}

}  // namespace velkor::api

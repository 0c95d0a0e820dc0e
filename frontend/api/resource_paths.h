#pragma once
// Path forms of the viewer API's resources. Whether an identifier is
// percent-encoded depends on the call site, so callers say so.

#include <string>
#include <string_view>

namespace velkor::api {

enum class Encoding { Component, AsIs };

std::string resolve_path(std::string_view input);  // always encoded
std::string content_info_path(std::string_view id, Encoding encoding);
std::string content_spec_path(std::string_view id);         // never encoded
std::string content_summary_path(std::string_view id);      // always encoded
std::string content_composition_path(std::string_view id);  // never encoded
std::string content_offsets_path(std::string_view utxo);    // always encoded
std::string output_path(std::string_view utxo);             // always encoded
std::string collection_meta_path(std::string_view id);      // always encoded
std::string raw_inscription_path(std::string_view id, Encoding encoding);
std::string case_base_path(std::string_view id);          // always encoded
std::string inscription_frame_path(std::string_view id);  // never encoded

inline constexpr std::string_view side_read_range = "bytes=0-131071";

}  // namespace velkor::api

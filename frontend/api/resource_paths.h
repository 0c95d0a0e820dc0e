#pragma once
// Path forms of the viewer API's resources. Every identifier (inscription id,
// output, asset reference) is carried as exactly one path segment, so no
// value can reach another path of the API with the bearer token.

#include <string>
#include <string_view>

namespace velkor::api {

std::string resolve_path(std::string_view input);
std::string content_info_path(std::string_view id);
std::string content_spec_path(std::string_view id);
std::string content_summary_path(std::string_view id);
std::string content_composition_path(std::string_view id);
std::string content_offsets_path(std::string_view utxo);
std::string output_path(std::string_view utxo);
std::string collection_meta_path(std::string_view id);
std::string raw_inscription_path(std::string_view id);
std::string case_base_path(std::string_view id);
std::string inscription_frame_path(std::string_view id);

inline constexpr std::string_view side_read_range = "bytes=0-131071";

}  // namespace velkor::api

#pragma once
// Shared by the build-time generators: byte arrays as C++ and files replaced in one step.

#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkor::tools {

// Writes `const unsigned char <name>[] = {…};`.
void write_byte_array(std::ostream& out, std::string_view name, std::span<const unsigned char> bytes);

// A C++ string literal holding `text` (escaped).
std::string string_literal(std::string_view text);

std::vector<unsigned char> read_file(const std::filesystem::path& path);

// Writes beside `path` and renames, so an interrupted build never leaves half a source behind.
void replace_file(const std::filesystem::path& path, const std::string& contents);

}  // namespace velkor::tools

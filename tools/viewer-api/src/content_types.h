#pragma once
// Content types by file extension, shared by fixture files, layout images and the static site.

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace velkor::viewer_api {

// The type a browser needs for this file ("application/octet-stream" when unknown).
std::string content_type_for(const std::filesystem::path& file);

// Teaches a server's file mounts the same table, so wasm and scripts load with their real types.
void register_content_types(httplib::Server& server);

}  // namespace velkor::viewer_api

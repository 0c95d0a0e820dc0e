#include "server_options.h"

#include "server_platform.h"

namespace velkor::viewer_api {

// A relative folder (the Windows build's) lies beside the program.
std::filesystem::path default_fixtures_dir() {
  const std::filesystem::path dir = VELKOR_VIEWER_API_DATA_DIR;
  return dir.is_absolute() ? dir : program_dir() / dir;
}

}  // namespace velkor::viewer_api

#include "server_options.h"

namespace velkor::viewer_api {

std::filesystem::path default_fixtures_dir() { return VELKOR_VIEWER_API_DATA_DIR; }

}  // namespace velkor::viewer_api

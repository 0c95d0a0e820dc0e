/*
 * The default fixtures folder is fixed at compile time by a macro.
 */
#include "server_options.h"

namespace velkor::sample_api {

std::filesystem::path default_fixtures_dir() { return VELKOR_SAMPLE_FIXTURES_DIR; }

}  // namespace velkor::sample_api

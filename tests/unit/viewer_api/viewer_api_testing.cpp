/*
 * Backs the viewer API tests with a fixtures folder that lives as long as its object, and a server
 * reached over loopback HTTP. start must have succeeded before get or client is used, because both
 * go through the client it creates.
 */
#include "viewer_api_testing.h"

#include <fstream>
#include <random>

namespace velkor::viewer_api::testing {

TempFixtures::TempFixtures() {
  std::random_device random;
  dir_ = std::filesystem::path(::testing::TempDir()) / ("viewer-api-fixtures-" + std::to_string(random()));
  std::filesystem::create_directories(dir_);
}

TempFixtures::~TempFixtures() {
  // Passing an error_code makes a failed removal return quietly instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void TempFixtures::write(const std::string& relative, const std::string& contents) const {
  const auto file = dir_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << contents;
}

void SampleApiTest::start(ServerOptions options) {
  options.request_log = true;
  auto started = ViewerApiServer::start(options);
  ASSERT_TRUE(started.ok()) << started.error().message;
  server_ = std::move(started.value());
  client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  client_->set_url_encode(false);
}

httplib::Result SampleApiTest::get(const std::string& target, const httplib::Headers& headers) {
  return client_->Get(target, headers);
}

// The last argument turns parse exceptions off, and a request that got no response also gives a
// discarded value.
nlohmann::json json_body(const httplib::Result& result) {
  return result ? nlohmann::json::parse(result->body, nullptr, false)
                : nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace velkor::viewer_api::testing

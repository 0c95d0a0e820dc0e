#pragma once
// What the viewer API server's tests share: the ids of the committed fixtures, fixture folders written
// for one test, and a server running in-process on a free loopback port.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "viewer_api_server.h"

namespace velkor::viewer_api::testing {

inline const std::string plain_txid = "2ed118db6eaef7e4a1b93a98bbf566919865d4a19245244ca25df2591fe8a06a";
inline const std::string plain_id = plain_txid + "i0";
inline const std::string plain_output = plain_txid + ":0";
inline const std::string first_txid = "6fb976ab49dcec017f1e201e84395983204ae1a7c2abf7ced0a85d692e442799";
inline const std::string trio_txid = "2cc8fdd1fdd7bb53a1bf93e93098bc761bd4cc79845607039071254666ecfdd3";
inline const std::string info_gone_id = "d7a230c4d5d1117dfdbfa731e1096a958d92bfe03bbd24e4a04c3c0942cffa3ai0";
inline const std::string info_fails_id = "2aec37f5323fd9b258777be11e660f9902239fc83065ee1872f7cb944854104bi0";
inline const std::string output_gone = "07eec2d711c1f15c19bb287fc2394132b97ffff2176d0ac1ca6545892daa3d3d:0";
inline const std::string offsets_fail = "2f817ef14704e3c722780b128e8018e16e4a31d3eec10b3d6879db797d65b5ec:0";

// A fixtures folder made for one test and removed with it.
class TempFixtures {
 public:
  TempFixtures();
  ~TempFixtures();
  TempFixtures(const TempFixtures&) = delete;
  TempFixtures& operator=(const TempFixtures&) = delete;

  void write(const std::string& relative, const std::string& contents) const;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// Starts a ViewerApiServer per test, with its request log; requests go out byte for byte as written.
class SampleApiTest : public ::testing::Test {
 protected:
  void start(ServerOptions options = {});
  httplib::Result get(const std::string& target, const httplib::Headers& headers = {});
  httplib::Client& client() { return *client_; }

 private:
  std::unique_ptr<ViewerApiServer> server_;
  std::unique_ptr<httplib::Client> client_;
};

// The parsed body, or a discarded value when it is not JSON.
nlohmann::json json_body(const httplib::Result& result);

}  // namespace velkor::viewer_api::testing

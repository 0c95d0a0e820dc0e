// Both modes of the server answer every resource of the shared path table under the forms its routing gives it.

#include <memory>
#include <string>

#include "common/api_paths.h"
#include "ord/ord_url.h"
#include "ord_stand_in.h"
#include "viewer_api_testing.h"

namespace velkor::viewer_api::testing {
namespace {

enum class Mode { Demo, Ord };

class PathTableTest : public SampleApiTest, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    if (GetParam() == Mode::Demo) {
      start();
      return;
    }
    auto stand_in = ord_stand_in::OrdStandIn::start({});
    ASSERT_TRUE(stand_in.ok()) << stand_in.error().message;
    stand_in_ = std::move(stand_in.value());
    ServerOptions options;
    options.ord = parse_ord_url(stand_in_->url()).value();
    start(options);
  }

  // Answered by a route of its own, not by the server's answer to a path it does not know.
  bool served(const std::string& target) {
    const auto answer = get(target);
    const auto unknown = get("/no-such-resource");
    return answer && unknown && (answer->status != unknown->status || answer->body != unknown->body);
  }

  std::unique_ptr<ord_stand_in::OrdStandIn> stand_in_;
};

TEST_P(PathTableTest, EveryResourceAnswersUnderItsPathAndARoutedOneUnderTheDefaultProvidersForm) {
  for (const api_paths::ResourcePath& resource : api_paths::all) {
    const std::string identified =
        resource.parameter.empty() ? "x" + std::string(resource.query) : "?" + std::string(resource.parameter) + "=x";
    const std::string plain = std::string(resource.path) + identified;
    EXPECT_TRUE(served(plain)) << plain;
    if (!plain.starts_with("/api/")) continue;
    const std::string routed = "/api/viewer-api/" + plain.substr(5);
    EXPECT_EQ(served(routed), resource.routing == api_paths::Routing::Routed) << routed;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PathTableTest, ::testing::Values(Mode::Demo, Mode::Ord),
                         [](const auto& info) { return info.param == Mode::Demo ? "Demo" : "Ord"; });

}  // namespace
}  // namespace velkor::viewer_api::testing

/*
 * Checks the configuration that the app is built from: identity, window, permissions, content
 * source, assets and icon. build_configuration takes the asset entries, an icon and a development
 * address. An empty address makes the asset store the source, which then must hold the document,
 * while a given address replaces the store and needs no assets. A bad input gives an error and no
 * partial configuration.
 */
#include "lib/app_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "asset_fixture.h"

namespace velkor {
namespace {

using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// 32 by 32 pixels of four bytes each make the 4096 bytes that are checked below.
const std::vector<unsigned char> icon_pixels(32 * 32 * 4, 0x7f);
const WindowIcon icon{32, 32, icon_pixels};

// The least that a build without a development address needs: the document itself.
testing::AssetFixture document() {
  testing::AssetFixture fixture;
  fixture.add("/index.html", "<div id=\"root\"></div>");
  return fixture;
}

TEST(AppConfig, HoldsIdentityWindowPermissionsAndTheStore) {
  // The fixture stays in a local because the span from entries() points into it; a temporary would
  // be gone before the result is read.
  testing::AssetFixture assets = document();
  auto built = build_configuration({assets.entries(), icon, ""});
  ASSERT_TRUE(built) << built.error().message;
  const AppConfig& config = built.value();

  EXPECT_EQ(config.identity.product_name, "Velkor UTXO Viewer");
  EXPECT_EQ(config.identity.identifier, "io.velkor.utxoviewer");
  EXPECT_EQ(config.identity.version, "1.0.3");
  EXPECT_EQ(config.window.label, "main");
  EXPECT_EQ(config.window.title, "Velkor UTXO Viewer");
  EXPECT_EQ(config.window.width, 800);
  EXPECT_EQ(config.window.height, 600);
  EXPECT_EQ(config.permissions.window_label, "main");
  // Compares the whole set, so an operation granted in addition fails here just as a missing one
  // does.
  EXPECT_THAT(config.permissions.granted,
              UnorderedElementsAre(HostOperation::Minimize, HostOperation::IsMaximized, HostOperation::Maximize,
                                   HostOperation::Unmaximize, HostOperation::ReadToken, HostOperation::StoreToken,
                                   HostOperation::TakeLaunchRequest, HostOperation::SaveStagePicture,
                                   HostOperation::CopyStagePicture, HostOperation::ReportViewState));
  EXPECT_TRUE(config.content.from_asset_store);
  EXPECT_EQ(config.content.start_url, "velkor://app/index.html");
  EXPECT_EQ(config.content.origin, (Origin{"velkor", "app"}));
  // The entry was added as "/index.html" but is looked up without its leading slash.
  EXPECT_NE(config.assets.find("index.html"), nullptr);
  EXPECT_EQ(config.icon.rgba.size(), 4096u);
}

TEST(AppConfig, FailsWithoutTheDocument) {
  testing::AssetFixture assets;
  assets.add("/assets/app.js", "x");
  auto built = build_configuration({assets.entries(), icon, ""});
  ASSERT_FALSE(built);
  EXPECT_THAT(built.error().message, HasSubstr("index.html"));
  // No entries at all fail in the same way as a store that lacks only the document.
  EXPECT_FALSE(build_configuration({{}, icon, ""}));
}

TEST(AppConfig, FailsWithAnIconThatIsNot32PixelsSquare) {
  testing::AssetFixture assets = document();
  std::vector<unsigned char> short_pixels(4095);
  // In turn: one byte short of 4096, a smaller square, a shape that is not square, and the right
  // size without pixels. Both the dimensions and the byte count must fit.
  const WindowIcon wrong[] = {{32, 32, short_pixels}, {16, 16, icon_pixels}, {32, 16, icon_pixels}, {32, 32, {}}};
  for (const WindowIcon& bad : wrong) {
    auto built = build_configuration({assets.entries(), bad, ""});
    ASSERT_FALSE(built);
    EXPECT_THAT(built.error().message, HasSubstr("icon"));
  }
}

TEST(AppConfig, DevelopmentBuildsLoadTheDevelopmentServer) {
  auto built = build_configuration({{}, icon, "http://localhost:5173/"});
  ASSERT_TRUE(built) << built.error().message;
  EXPECT_FALSE(built.value().content.from_asset_store);
  EXPECT_EQ(built.value().content.start_url, "http://localhost:5173/");
  // The origin drops the final slash of the address and keeps the port.
  EXPECT_EQ(built.value().content.origin, (Origin{"http", "localhost:5173"}));

  EXPECT_FALSE(build_configuration({{}, icon, "localhost:5173"}));
}

}  // namespace
}  // namespace velkor

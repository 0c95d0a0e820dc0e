// The window `main` keeps its size, place and maximised state between runs, in the file the keeper is given.
#include "win32/main_window.h"

#include <dwmapi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velkor::win32 {
namespace {

namespace fs = std::filesystem;

AppConfig config() {
  return AppConfig{app_identity,           WindowConfig{},         PermissionSet{},
                   WindowIcon{32, 32, {}}, assets::AssetStore({}), ContentSource{}};
}

class KeptWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(file.parent_path());
  }
  void TearDown() override { fs::remove_all(folder); }

  void keep(const std::string& text) { std::ofstream(file) << text; }
  std::string kept() const {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::unique_ptr<MainWindow> open() {
    auto window = std::make_unique<MainWindow>(config(), WindowPlacementKeeper(file, 800, 600));
    EXPECT_NE(window->handle(), nullptr);
    return window;
  }
  static SIZE logical_client_size(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    UINT dpi = GetDpiForWindow(window);
    return {MulDiv(client.right, 96, dpi), MulDiv(client.bottom, 96, dpi)};
  }
  // The corner the user sees, without the invisible resize borders where the desktop has them.
  static POINT corner(HWND window) {
    RECT frame;
    if (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof(frame)))) {
      GetWindowRect(window, &frame);
    }
    return {frame.left, frame.top};
  }

  fs::path folder = fs::temp_directory_path() / "velkor-window-state-test";
  fs::path file = folder / "io.velkor.utxoviewer" / "window-state.json";
};

TEST_F(KeptWindow, OpensAtTheKeptSizeAndPlaceOrTheConfiguredSize) {
  struct Case {
    std::string kept;
    SIZE size;
    std::optional<POINT> corner;
    bool maximized;
  };
  const Case cases[] = {
      {"", {800, 600}, std::nullopt, false},
      {"not json", {800, 600}, std::nullopt, false},
      {R"({"width":640,"height":480,"x":100,"y":120,"maximized":false})", {640, 480}, POINT{100, 120}, false},
      {R"({"width":700,"height":500,"maximized":false})", {700, 500}, std::nullopt, false},
      // At the monitor's left edge: on Windows its invisible border lies outside the monitor.
      {R"({"width":640,"height":480,"x":0,"y":0,"maximized":false})", {640, 480}, POINT{0, 0}, false},
      // A place on no monitor (one was unplugged) is left to the system.
      {R"({"width":640,"height":480,"x":30000,"y":30000,"maximized":false})", {640, 480}, std::nullopt, false},
      {R"({"width":640,"height":480,"x":50,"y":60,"maximized":true})", {0, 0}, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    keep(c.kept);
    auto window = open();
    HWND shown = window->handle();
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_EQ(static_cast<bool>(IsZoomed(shown)), c.maximized);
    if (!c.maximized) {
      SIZE size = logical_client_size(shown);
      EXPECT_EQ(size.cx, c.size.cx);
      EXPECT_EQ(size.cy, c.size.cy);
    }
    POINT at = corner(shown);
    if (c.corner) {
      EXPECT_EQ(at.x, c.corner->x);
      EXPECT_EQ(at.y, c.corner->y);
    } else {
      EXPECT_LT(at.x, 30000);
    }
  }
}

TEST_F(KeptWindow, KeepsTheLastRestingSizeAndPlaceAndTheMaximisedStateWhenClosed) {
  auto window = open();
  HWND shown = window->handle();
  UINT dpi = GetDpiForWindow(shown);
  RECT frame{0, 0, MulDiv(720, dpi, 96), MulDiv(540, dpi, 96)};
  AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(shown, GWL_STYLE)), FALSE, 0, dpi);
  SetWindowPos(shown, nullptr, 40, 30, frame.right - frame.left, frame.bottom - frame.top, SWP_NOZORDER);
  SendMessageW(shown, WM_CLOSE, 0, 0);
  EXPECT_EQ(kept(), "{\"height\":540,\"maximized\":false,\"width\":720,\"x\":40,\"y\":30}\n");

  // Maximised, the size and place it had before are the ones kept.
  window = open();
  shown = window->handle();
  ShowWindow(shown, SW_MAXIMIZE);
  ASSERT_TRUE(IsZoomed(shown));
  SendMessageW(shown, WM_CLOSE, 0, 0);
  EXPECT_EQ(kept(), "{\"height\":540,\"maximized\":true,\"width\":720,\"x\":40,\"y\":30}\n");

  // Moved until the frame the user sees touches the monitor's left edge: that edge is the place kept.
  window = open();
  shown = window->handle();
  ShowWindow(shown, SW_RESTORE);
  RECT outer;
  GetWindowRect(shown, &outer);
  SetWindowPos(shown, nullptr, outer.left - corner(shown).x, 30, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
  SendMessageW(shown, WM_CLOSE, 0, 0);
  EXPECT_EQ(kept(), "{\"height\":540,\"maximized\":false,\"width\":720,\"x\":0,\"y\":30}\n");
}

TEST(WindowStateFile, LiesInTheUsersLocalApplicationDataUnderTheIdentifier) {
  fs::path file = window_state_file("io.velkor.utxoviewer");
  EXPECT_EQ(file.filename(), "window-state.json");
  EXPECT_EQ(file.parent_path().filename(), "io.velkor.utxoviewer");
  EXPECT_TRUE(fs::is_directory(file.parent_path().parent_path())) << file.string();
  EXPECT_EQ(file.parent_path().parent_path().filename(), "Local");
}

}  // namespace
}  // namespace velkor::win32

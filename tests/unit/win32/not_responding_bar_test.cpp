// The not-responding bar's buttons: clicked, or by Alt and their underlined letter from anywhere in the window
// (the web view keeps the focus, so the buttons' own mnemonics never hear it), and only while the bar shows.
#include "win32/not_responding_bar.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velkor::win32 {
namespace {

// Sets up a bar in a plain parent window and records its choices in chosen_. SetUp places the bar
// but does not show it, so each test begins with it hidden.
class ShownBar : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 600, 200, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(parent_, SW_SHOWNA);
    bar_.emplace(parent_, [this](NotRespondingChoice choice) { chosen_.push_back(choice); });
    RECT client{0, 0, 600, 200};
    bar_->place(client);
  }
  void TearDown() override {
    // Destroying a window also destroys its children, so the bar goes while its parent still
    // exists.
    bar_.reset();
    DestroyWindow(parent_);
  }

  HWND parent_ = nullptr;
  std::optional<NotRespondingBar> bar_;
  std::vector<NotRespondingChoice> chosen_;
};

TEST_F(ShownBar, AltAndAButtonsLetterPressesItOnlyWhileTheBarShows) {
  EXPECT_FALSE(bar_->press('S'));
  EXPECT_TRUE(chosen_.empty());

  bar_->show(true);
  struct Case {
    UINT key;
    std::optional<NotRespondingChoice> chosen;
  };
  for (const Case& c : {Case{'S', NotRespondingChoice::Stop}, Case{'W', NotRespondingChoice::Wait},
                        Case{'X', std::nullopt}, Case{VK_F4, std::nullopt}}) {
    chosen_.clear();
    // The result tells whether the bar used the key. X and F4 answer false and choose nothing, so
    // Alt+F4 is not taken for a button.
    EXPECT_EQ(bar_->press(c.key), c.chosen.has_value()) << c.key;
    EXPECT_EQ(chosen_, c.chosen ? std::vector{*c.chosen} : std::vector<NotRespondingChoice>()) << c.key;
  }

  bar_->show(false);
  chosen_.clear();
  EXPECT_FALSE(bar_->press('W'));
  EXPECT_TRUE(chosen_.empty());
}

TEST_F(ShownBar, ClickedButtonsChooseAndUnderlineTheLettersThatPressThem) {
  bar_->show(true);
  struct Case {
    const wchar_t* label;
    NotRespondingChoice chosen;
  };
  for (const Case& c : {Case{L"&Stop it", NotRespondingChoice::Stop}, Case{L"&Wait", NotRespondingChoice::Wait}}) {
    chosen_.clear();
    // A button's window text keeps its ampersand, so finding it by the full label also checks
    // which letter is underlined.
    HWND button = FindWindowExW(bar_->handle(), nullptr, L"BUTTON", c.label);
    ASSERT_NE(button, nullptr);
    // SendMessageW returns after the click is handled, so the choice can be checked at once.
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(chosen_, std::vector{c.chosen});
    chosen_.clear();
    // label[1] is the letter after the ampersand, S or W, and the virtual key code of a letter
    // equals its capital's character code.
    EXPECT_TRUE(bar_->press(static_cast<UINT>(c.label[1])));
    EXPECT_EQ(chosen_, std::vector{c.chosen});
  }
}

}  // namespace
}  // namespace velkor::win32

// The mailbox as any process of the session can reach it: only a tagged, well-formed command line arrives.
#include "win32/hand_over_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velkor::win32 {
namespace {

using namespace std::chrono_literals;

// Sender and mailbox find each other by this name, so one that differs from the program's keeps
// the test out of a running program's mailbox.
constexpr std::string_view identifier = "io.velkor.utxoviewer.test";

class Mailbox : public ::testing::Test {
 protected:
  // Sends the raw message so that tag and text can be wrong. The window belongs to this thread, so
  // SendMessageW runs its procedure directly, without a message loop, and the local data outlives
  // the call.
  LRESULT send(ULONG_PTR tag, const std::string& text) {
    COPYDATASTRUCT data{tag, static_cast<DWORD>(text.size()), const_cast<char*>(text.data())};
    return SendMessageW(mailbox.handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  }

  // Declared before the mailbox, as is the counter, so both exist for as long as its callbacks can
  // write to them.
  std::vector<std::vector<std::string>> arrived;
  int asked_to_close = 0;
  HandOverWindow mailbox{identifier, [this](std::vector<std::string> arguments) { arrived.push_back(arguments); },
                         [this] { ++asked_to_close; }};
};

// The installer's request: the program is told, and the mailbox stays open until the program ends.
TEST_F(Mailbox, TellsTheProgramWhenAskedToClose) {
  EXPECT_EQ(asked_to_close, 0);
  SendMessageW(mailbox.handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(asked_to_close, 1);
  EXPECT_TRUE(IsWindow(mailbox.handle()));
  EXPECT_TRUE(arrived.empty());
}

TEST_F(Mailbox, ALaterStartsArgumentsArriveAsSent) {
  ASSERT_NE(mailbox.handle(), nullptr);
  const std::vector<std::string> sent{"--api-base-url", "https://api.example.org", "\xC3\x9Cn\xC3\xAF abc:0"};
  EXPECT_EQ(hand_over_arguments(identifier, sent, 0ms), HandOver::Delivered);
  // A start without arguments still arrives, as an empty list.
  EXPECT_EQ(hand_over_arguments(identifier, {}, 0ms), HandOver::Delivered);
  EXPECT_EQ(arrived, (std::vector<std::vector<std::string>>{sent, {}}));
}

TEST_F(Mailbox, RefusesWhatIsNotAHandOver) {
  struct Case {
    ULONG_PTR tag;
    std::string text;
  };
  // One wrong element refuses the whole list, so the array ending in 1 delivers nothing. The last
  // text is a proper list of one string and fails by its size alone, 71684 bytes.
  const Case cases[] = {
      {hand_over_tag + 1, "[\"abc:0\"]"},
      {0, "[\"abc:0\"]"},
      {hand_over_tag, ""},
      {hand_over_tag, "abc:0"},
      {hand_over_tag, "{\"input\":\"abc:0\"}"},
      {hand_over_tag, "[\"abc:0\", 1]"},
      {hand_over_tag, "[\"" + std::string(70 * 1024, 'x') + "\"]"},
  };
  for (const Case& c : cases) EXPECT_EQ(send(c.tag, c.text), FALSE) << c.text.substr(0, 30);
  EXPECT_TRUE(arrived.empty());
  // A good message still gets through after the refusals.
  EXPECT_EQ(send(hand_over_tag, "[\"abc:0\"]"), TRUE);
  EXPECT_EQ(arrived, (std::vector<std::vector<std::string>>{{"abc:0"}}));
}

TEST(HandOver, NobodyAnswersWhereNoMailboxIsOpen) {
  EXPECT_EQ(hand_over_arguments("io.velkor.utxoviewer.nobody", std::vector<std::string>{"abc:0"}, 0ms),
            HandOver::NobodyAnswered);
}

}  // namespace
}  // namespace velkor::win32

// The window shells' handling of command lines, once for every platform: this start's prints or serves the
// window; a start's arriving in the running shell opens the window or comes back to print.
#include "portable/shell_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velkor {
namespace {

// Records which of the three outcomes ShellDriver chose, printing, serving or showing, so a test
// can also assert that the others did not happen.
class RecordingShell final : public ShellDriver {
 public:
  RecordingShell() : ShellDriver({.version = "1.0.3", .app_origin = {"velkor", "app"}}) {}
  using ShellDriver::arrived;

  std::vector<PrintAndExit> printed;
  std::vector<std::pair<LaunchRequest, std::vector<std::string>>> served;
  std::vector<LaunchRequest> shown;

 private:
  void print_impl(const PrintAndExit& text) override { printed.push_back(text); }
  // The arguments are copied into strings of their own, since the ones run_shell passes in are
  // gone once it returns.
  ErrorOr<int> serve_impl(LaunchRequest first, std::span<const std::string> given) override {
    served.emplace_back(std::move(first), std::vector<std::string>(given.begin(), given.end()));
    // Differs from the statuses 0 and 2 of the printing cases, so seeing 7 proves that run hands
    // back this result.
    return 7;
  }
  void show_impl(LaunchRequest request) override { shown.push_back(std::move(request)); }
};

// Takes the arguments by value because run gets pointers to writable characters; they stay valid
// only until this function returns. The first argument stands for the program's name.
ErrorOr<int> run_shell(RecordingShell& shell, std::vector<std::string> arguments) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  return shell.run(pointers);
}

TEST(ShellDriver, ThisStartPrintsWithoutServingOrServesTheWindowWithItsRequest) {
  struct Printing {
    std::vector<std::string> arguments;
    OutputStream stream;
    int status;
  };
  for (const Printing& c : {Printing{{"viewer", "--version"}, OutputStream::StandardOutput, 0},
                            Printing{{"viewer", "--help"}, OutputStream::StandardOutput, 0},
                            Printing{{"viewer", "--api-base-url", "ftp://api.example"}, OutputStream::StandardError, 2},
                            Printing{{"viewer", "--api-base-url", "velkor://app"}, OutputStream::StandardError, 2},
                            Printing{{"viewer", "--unknown"}, OutputStream::StandardError, 2}}) {
    RecordingShell shell;
    auto status = run_shell(shell, c.arguments);
    // A refused command line is still a value, not an error: the ErrorOr holds status 2.
    ASSERT_TRUE(status);
    EXPECT_EQ(status.value(), c.status) << c.arguments[1];
    ASSERT_EQ(shell.printed.size(), 1u) << c.arguments[1];
    EXPECT_EQ(shell.printed[0].stream, c.stream) << c.arguments[1];
    EXPECT_TRUE(shell.served.empty()) << c.arguments[1];
  }

  RecordingShell shell;
  auto status = run_shell(shell, {"viewer", "--api-base-url", "https://api.example", "--", "-42"});
  ASSERT_TRUE(status);
  EXPECT_EQ(status.value(), 7);
  EXPECT_TRUE(shell.printed.empty());
  ASSERT_EQ(shell.served.size(), 1u);
  EXPECT_EQ(shell.served[0].first, (LaunchRequest{"-42", "https://api.example"}));
  // The second part is the command line without the program's name but with its "--", while the
  // request above holds only the parsed "-42".
  EXPECT_EQ(shell.served[0].second, (std::vector<std::string>{"--api-base-url", "https://api.example", "--", "-42"}));

  RecordingShell bare;
  ASSERT_TRUE(run_shell(bare, {"viewer"}));
  ASSERT_EQ(bare.served.size(), 1u);
  EXPECT_EQ(bare.served[0], (std::pair<LaunchRequest, std::vector<std::string>>{{}, {}}));
}

TEST(ShellDriver, AStartArrivingInTheRunningShellOpensTheWindowOrComesBackToPrint) {
  RecordingShell shell;
  const std::vector<std::string> later = {"--api-base-url", "https://api.example", "abc:0"};
  // An empty result means the window was shown. No arguments at all count as a request too, with
  // both fields at their defaults.
  EXPECT_FALSE(shell.arrived(later));
  EXPECT_FALSE(shell.arrived(std::vector<std::string>{}));
  EXPECT_EQ(shell.shown, (std::vector<LaunchRequest>{{"abc:0", "https://api.example"}, {}}));

  auto help = shell.arrived(std::vector<std::string>{"--help"});
  ASSERT_TRUE(help);
  EXPECT_EQ(help->status, 0);
  auto refused = shell.arrived(std::vector<std::string>{"--api-base-url", "ftp://api.example"});
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 2);
  // Neither the help nor the refusal opened a window, and the running shell printed nothing
  // itself: the text goes back to the caller.
  EXPECT_EQ(shell.shown.size(), 2u);
  EXPECT_TRUE(shell.printed.empty());
}

}  // namespace
}  // namespace velkor

// The executable as scripts use it: started as a child, it prints its ports first, answers on
// them, serves the static folder on a second origin, and ends cleanly on SIGTERM.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "viewer_api_testing.h"

// The built program runs as a child process and is judged from outside: by the lines on its pipe,
// by HTTP and by its exit status. Child spawns it on construction, line() reads its output in
// order, and terminate() or exit_status() collects the result. The API port has to be read before
// the static one, and both before a client can be made, since the system picks the numbers.
extern char** environ;

namespace velkor::viewer_api::testing {
namespace {

// With Output alone, the child's errors go wherever the test's own errors go and cannot be read
// through line().
enum class Streams { Output, OutputAndErrors };

// The child with its standard output (and, if asked, its errors) on a pipe; killed if a test leaves it running.
class Child {
 public:
  // If the pipe cannot be made, pid_ stays -1 and output_ null, so started() is false. The
  // arguments are taken by value because argv needs writable pointers into them until the spawn
  // returns.
  explicit Child(std::vector<std::string> arguments, Streams streams = Streams::Output) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    if (streams == Streams::OutputAndErrors) posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // posix_spawn returns an error number and may leave pid_ unspecified on failure, so it is set
    // back to -1. The path is used as given, with no search through PATH.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, a read after the child's exit would wait forever and
    // not see the end of the output.
    close(pipe_ends[1]);
    output_ = fdopen(pipe_ends[0], "r");
  }
  ~Child() {
    // Signalling -1 would reach every process the test may signal, so a child that never started
    // or is already collected is left out.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_) fclose(output_);
  }
  // A copy would kill the same process and close the same stream a second time.
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0 && output_; }

  // Waits until the child writes a line or its output ends. The end gives "", just as an empty
  // line does, and a line over 255 characters comes back in pieces.
  std::string line() {
    char buffer[256];
    if (!fgets(buffer, sizeof buffer, output_)) return "";
    std::string text(buffer);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  // The exit status after SIGTERM, or -1.
  int terminate() {
    kill(pid_, SIGTERM);
    return exit_status();
  }

  // The exit status once the child ends by itself, or -1.
  int exit_status() {
    int status = 0;
    waitpid(pid_, &status, 0);
    // Once collected, the process number may be given to another process, so the destructor must
    // not signal it.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
};

int port_after(const std::string& line, const std::string& prefix) {
  return line.starts_with(prefix) ? std::stoi(line.substr(prefix.size())) : 0;
}

TEST(Executable, PrintsItsPortsAnswersOnThemAndStopsOnSigterm) {
  TempFixtures dist;
  dist.write("index.html", "<!doctype html><title>document</title>");
  // The length is given because the content starts with a zero byte, where a plain C string would
  // end.
  dist.write("assets/viewer.wasm", std::string("\0asm", 4));
  dist.write("assets/viewer.js", "export {};");

  Child child({VELKOR_VIEWER_API_EXECUTABLE, "--request-log", "--port", "0", "--static", dist.dir().string(),
               "--latency-ms", "1"});
  ASSERT_TRUE(child.started());
  const int api_port = port_after(child.line(), "listening 127.0.0.1:");
  const int static_port = port_after(child.line(), "static 127.0.0.1:");
  ASSERT_GT(api_port, 0);
  ASSERT_GT(static_port, 0);
  ASSERT_NE(api_port, static_port);

  httplib::Client api("127.0.0.1", api_port);
  const auto resolved = api.Get("/api/viewer-api/viewer/resolve?input=" + first_txid + "%3A0");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->status, 200);
  EXPECT_EQ(json_body(resolved)["contents"][0]["id"], first_txid + "i0");

  httplib::Client site("127.0.0.1", static_port);
  for (const auto& [path, type] :
       {std::pair{"/", "text/html; charset=utf-8"}, std::pair{"/assets/viewer.wasm", "application/wasm"},
        std::pair{"/assets/viewer.js", "text/javascript"}}) {
    const auto result = site.Get(path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, 200) << path;
    EXPECT_EQ(result->get_header_value("Content-Type"), type) << path;
  }
  // The static origin is not the API: its requests stay out of the API's log.
  EXPECT_EQ(json_body(api.Get("/__requests")).size(), 1u);

  EXPECT_EQ(child.terminate(), 0);
}

TEST(Executable, RefusesToStartOnBrokenFixturesOrAMissingStaticFolder) {
  TempFixtures broken;
  broken.write("resolve/a.json", "{");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{VELKOR_VIEWER_API_EXECUTABLE, "--fixtures", broken.dir().string()},
        std::vector<std::string>{VELKOR_VIEWER_API_EXECUTABLE, "--static", (broken.dir() / "missing").string()}}) {
    Child child(arguments);
    ASSERT_TRUE(child.started());
    // Errors are not on this pipe, so the refusal itself is not seen. The empty text comes from
    // the end of the output; a child that kept running silently would block here.
    EXPECT_EQ(child.line(), "") << arguments[1];  // no port line: nothing listens
  }
}

TEST(Executable, ABadOptionOrOrdAddressIsOneLineAndStatus2) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{VELKOR_VIEWER_API_EXECUTABLE, "--ord", "http://ord.example/api"},
        std::vector<std::string>{VELKOR_VIEWER_API_EXECUTABLE, "--verbose"}}) {
    Child child(arguments, Streams::OutputAndErrors);
    ASSERT_TRUE(child.started());
    const std::string said = child.line();
    EXPECT_TRUE(said.starts_with("velkor-viewer-api: ")) << said;
    EXPECT_EQ(child.line(), "") << arguments[1] << ": more than one line";
    EXPECT_EQ(child.exit_status(), 2) << arguments[1];
  }
}

}  // namespace
}  // namespace velkor::viewer_api::testing

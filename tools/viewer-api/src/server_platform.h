#pragma once
// What the server asks of its operating system, one source per platform: the request to stop, the folder of
// its program, and the calendar in UTC.

#include <ctime>
#include <filesystem>
#include <optional>

namespace velkor::viewer_api {

// Made first thing in main, before any thread starts: from then on SIGINT and SIGTERM (Ctrl+C, Ctrl+Break or the
// console closing on Windows) wait for wait() instead of ending the process.
class StopRequest {
 public:
  StopRequest();
  StopRequest(const StopRequest&) = delete;
  StopRequest& operator=(const StopRequest&) = delete;
  // Returns once the stop is asked for.
  void wait();
};

std::filesystem::path program_dir();

std::optional<std::tm> utc_calendar(std::time_t time);

}  // namespace velkor::viewer_api

#pragma once
// What one start of the program asks the window to show: an input to submit and a provider for the run.

#include <optional>
#include <string>

#include "common/host_protocol.h"

namespace velkor {

struct LaunchRequest {
  std::optional<std::string> input;         // submitted as if typed into the search field
  std::optional<std::string> api_base_url;  // a custom provider for this run, stored nowhere

  bool operator==(const LaunchRequest&) const = default;
};

// What the document is told of a start, with what happened if the host restarted it.
protocol::LaunchRequest launch_record(const LaunchRequest& request, std::optional<protocol::Restart> restart);

// The document's record of a later start as JSON text; bytes that are not UTF-8 (a command line may hold any) are
// replaced.
std::string launch_text(const LaunchRequest& request);

}  // namespace velkor

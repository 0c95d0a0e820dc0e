#pragma once
// What one start of the program asks the window to show: an input to submit and a provider for the run.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace velkor {

struct LaunchRequest {
  std::optional<std::string> input;         // submitted as if typed into the search field
  std::optional<std::string> api_base_url;  // a custom provider for this run, stored nowhere

  bool operator==(const LaunchRequest&) const = default;
};

// {"input": <text or null>, "apiBaseUrl": <text or null>}, as the document reads it.
nlohmann::json launch_json(const LaunchRequest& request);

// The same as JSON text; bytes that are not UTF-8 (a command line may hold any) are replaced.
std::string launch_text(const LaunchRequest& request);

}  // namespace velkor

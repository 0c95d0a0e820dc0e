#pragma once
// Hands the document what the program's starts asked for: the first start's request when the document takes
// it, every later start's as a push. A later start that arrives before the document took the first one waits
// for it, so the document hears them all, in order, and only once it listens.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "portable/launch_request.h"

namespace velkor {

class LaunchQueue {
 public:
  using Push = std::function<void(const LaunchRequest&)>;

  LaunchQueue(LaunchRequest start, Push push) : start_(std::move(start)), push_(std::move(push)) {}

  LaunchQueue(const LaunchQueue&) = delete;
  LaunchQueue& operator=(const LaunchQueue&) = delete;

  // Answers with the start's input (none after the first take) and the run's provider, then pushes what
  // waited. The provider is the first start's and stays for the run, so a document loaded again keeps it; a
  // later start's provider goes to the document, which asks the user, and is never taken as the run's.
  void take(const std::function<void(const LaunchRequest&)>& answer);

  // A later start of the program.
  void arrive(LaunchRequest later);

  // The document is loaded again: later starts wait until the new one takes its request.
  void reloading() { taken_ = false; }

 private:
  LaunchRequest start_;
  Push push_;
  bool taken_ = false;
  std::vector<LaunchRequest> waiting_;
};

}  // namespace velkor

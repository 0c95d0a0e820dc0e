#pragma once
// What the document hears after the host restarted it: what happened, to which input, and how its view was
// left, so that the new document can say so and be as the user had it. Nothing is viewed again on its own.

#include <optional>
#include <string>

#include "common/host_protocol.h"

namespace velkor {

// What the document last told the host about its view.
using protocol::ViewState;

enum class RestartCause {
  Unresponsive,  // stopped after it stopped answering
  Memory,        // its process went over the memory limit
  Unexpected,    // its process ended for any other reason
};

struct RestartNotice {
  RestartCause cause = RestartCause::Unexpected;
  ViewState view;         // as it was when it happened
  bool repeated = false;  // the same happened to the same input just after the last restart

  bool operator==(const RestartNotice&) const = default;
};

// The sentence shown on the stage.
std::string restart_notice_text(const RestartNotice& notice);

// What the restarted document is told.
protocol::Restart restart_record(const RestartNotice& notice);

}  // namespace velkor

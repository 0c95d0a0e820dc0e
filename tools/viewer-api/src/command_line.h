#pragma once
// The flags of velkor-viewer-api.

#include <span>
#include <string_view>

#include "common/error_or.h"
#include "server_options.h"

namespace velkor::viewer_api {

enum class Action { Serve, ListFixtures, Help };

struct CommandLine {
  Action action = Action::Serve;
  ServerOptions options;
};

// Reads the arguments after the program name; "--flag value" and "--flag=value" alike.
ErrorOr<CommandLine> parse_command_line(std::span<const std::string_view> arguments);

std::string_view usage();

}  // namespace velkor::viewer_api

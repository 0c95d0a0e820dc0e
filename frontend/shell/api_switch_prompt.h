#pragma once
// The question a later start of the program raises when it names another API
// than the one in use: any program of the session can start the viewer, so the
// window switches only when the user says so.

#include <functional>
#include <string>

#include "ui/element.h"

namespace velkor::shell {

enum class ApiSwitch { Use, Keep };

// Names the origin of `base_url`, which decides where requests go, shown apart from the question's own words.
ui::Element api_switch_prompt(const std::string& base_url, std::function<void(ApiSwitch)> answer);

}  // namespace velkor::shell

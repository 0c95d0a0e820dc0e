#pragma once
// The document bridge in WebView2: the script added to every document, and the messages the host posts to it,
// {"response": answer}, {"launch": record} and {"tokens": "changed"}, the first two carrying the JSON text the
// document reads.

#include <string>
#include <string_view>

#include "common/web_origin.h"

namespace velkor::win32 {

// The text of bridge_script.js: a function of the app's origin.
extern const char* const bridge_script_text;

// The script as WebView2 runs it in each new document, bound to `app_origin`.
std::string bridge_script(const Origin& app_origin);

// `answer` is the dispatcher's JSON text.
std::string response_message(std::string_view answer);
// `launch` is a later start's record as JSON text.
std::string launch_message(std::string_view launch);
// Tells the document that the stored tokens may have changed.
std::string tokens_changed_message();

}  // namespace velkor::win32

#pragma once
// The document bridge in WebView2: the script added to every document, and the messages it exchanges with the
// host. Requests arrive as JSON text; the host posts {"response": answer} and {"launch": request} back.

#include <string>
#include <string_view>

#include "common/web_origin.h"
#include "portable/launch_request.h"

namespace velkor::win32 {

// The text of bridge_script.js: a function of the app's origin.
extern const char* const bridge_script_text;

// The script as WebView2 runs it in each new document, bound to `app_origin`.
std::string bridge_script(const Origin& app_origin);

// `answer` is the dispatcher's JSON text.
std::string response_message(std::string_view answer);
std::string launch_message(const LaunchRequest& request);

// A message reaches the dispatcher only from the app's document: the sender's address (WebView2 reports the
// top frame's document) and the address the view shows both have the app's origin.
bool accepts_message(std::string_view sender, std::string_view shown, const Origin& app_origin);

}  // namespace velkor::win32

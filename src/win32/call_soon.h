#pragma once
// Runs a function from the thread's message loop, after the current callback has returned: WebView2 must not
// be re-entered from its own event handlers by a modal dialog.

#include <functional>

namespace velkor::win32 {

void call_soon(std::function<void()> function);

}  // namespace velkor::win32

#pragma once
// Strings that COM hands over or takes in memory of CoTaskMemAlloc.

#include <windows.h>

#include <string>

namespace velkor::win32 {

// A copy the receiver frees with CoTaskMemFree.
LPWSTR co_task_copy(const std::wstring& text);

// The text as UTF-8, freeing it; empty for none.
std::string take_co_task_text(LPWSTR text);

}  // namespace velkor::win32

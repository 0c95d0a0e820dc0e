/*
 * Moves text across COM's allocator boundary: a copy includes the terminator and is null when
 * memory runs out, and taken text is converted before its buffer is freed.
 */
#include "win32/co_task_text.h"

#include <objbase.h>

#include <cstring>

#include "win32/wide_text.h"

namespace velkor::win32 {

LPWSTR co_task_copy(const std::wstring& text) {
  auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
  if (copy) std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  return copy;
}

std::string take_co_task_text(LPWSTR text) {
  std::string narrow = text ? utf8_from_wide(text) : std::string();
  CoTaskMemFree(text);
  return narrow;
}

}  // namespace velkor::win32

#include "win32/call_soon.h"

#include <windows.h>

#include <map>
#include <utility>

namespace velkor::win32 {
namespace {

// A thread timer's only handle on its caller is its id.
std::map<UINT_PTR, std::function<void()>>& waiting() {
  static std::map<UINT_PTR, std::function<void()>> functions;
  return functions;
}

void CALLBACK run_waiting(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  auto found = waiting().find(id);
  if (found == waiting().end()) return;
  std::function<void()> function = std::move(found->second);
  waiting().erase(found);
  function();
}

}  // namespace

void call_soon(std::function<void()> function) {
  UINT_PTR id = SetTimer(nullptr, 0, 0, run_waiting);
  if (id) waiting().emplace(id, std::move(function));
}

}  // namespace velkor::win32

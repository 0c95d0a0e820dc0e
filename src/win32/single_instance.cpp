/*
 * Tells whether this is the session's first running start by creating a named mutex and checking
 * whether the name already existed.
 */
#include "win32/single_instance.h"

#include <string>

#include "win32/wide_text.h"

namespace velkor::win32 {

// The mutex is not waited on; its existence is the claim. mutex_ is declared before first_, so the
// error code is read after the creation.
SingleInstance::SingleInstance(std::string_view identifier)
    : mutex_(CreateMutexW(nullptr, FALSE, (L"Local\\" + wide_from_utf8(identifier)).c_str())),
      first_(mutex_ && GetLastError() != ERROR_ALREADY_EXISTS) {}

SingleInstance::~SingleInstance() {
  if (mutex_) CloseHandle(mutex_);
}

}  // namespace velkor::win32

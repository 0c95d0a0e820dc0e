#pragma once

#include <cstddef>
#include <functional>

#include "common/error_or.h"

namespace velkor {

// Runs `work` on a new thread with a stack of `stack_bytes` and waits for it to end.
// An error only when the thread cannot be created; `work` has then not run.
Status run_on_thread_and_wait(std::size_t stack_bytes, const std::function<void()>& work);

}  // namespace velkor

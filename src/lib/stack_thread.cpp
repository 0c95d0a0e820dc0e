/*
 * Runs a function on a POSIX thread with a chosen stack size and blocks until it ends. Pthread
 * calls return their error code instead of setting errno, so each code is passed straight to
 * strerror.
 */
#include "lib/stack_thread.h"

#include <pthread.h>

#include <cstring>
#include <string>

namespace velkor {
namespace {

void* run_work(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

Error thread_error(const char* step, int code) { return Error{std::string(step) + ": " + std::strerror(code)}; }

}  // namespace

Status run_on_thread_and_wait(std::size_t stack_bytes, const std::function<void()>& work) {
  pthread_attr_t attributes;
  if (int code = pthread_attr_init(&attributes)) return thread_error("pthread_attr_init", code);
  int code = pthread_attr_setstacksize(&attributes, stack_bytes);
  pthread_t thread;
  // Skipped when the stack size was refused, keeping that code for the error below. The pointer to
  // the caller's `work` stays valid because this function joins the thread before returning.
  if (code == 0) code = pthread_create(&thread, &attributes, run_work, const_cast<std::function<void()>*>(&work));
  pthread_attr_destroy(&attributes);
  if (code) return thread_error("cannot create thread", code);
  if (int joined = pthread_join(thread, nullptr)) return thread_error("pthread_join", joined);
  return success();
}

}  // namespace velkor

/*
 * Checks that run_on_thread_and_wait gives the work a thread with enough stack, and reports when
 * none can be created.
 */
#include "lib/stack_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <thread>

namespace velkor {
namespace {

TEST(StackThread, RunsTheWorkOnItsOwnThreadWithTheRequestedStackAndWaits) {
  constexpr std::size_t eight_mib = 8 * 1024 * 1024;
  // Plain variables suffice, since they are read only after the call has waited for the thread.
  std::thread::id worker;
  std::size_t stack_size = 0;
  Status ran = run_on_thread_and_wait(eight_mib, [&] {
    worker = std::this_thread::get_id();
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack_size);
    pthread_attr_destroy(&attributes);
  });
  ASSERT_TRUE(ran) << ran.error().message;
  EXPECT_NE(worker, std::thread::id());
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_GE(stack_size, eight_mib);
}

TEST(StackThread, ReportsAThreadThatCannotBeCreated) {
  bool ran_work = false;
  // One byte is below the smallest stack pthreads accepts.
  Status ran = run_on_thread_and_wait(1, [&] { ran_work = true; });
  EXPECT_FALSE(ran);
  EXPECT_FALSE(ran_work);
}

}  // namespace
}  // namespace velkor

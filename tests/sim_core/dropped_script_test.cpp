// A script dropped at its wait (a session reload) stays parked on its thread for good, as a
// deleted fiber would; the context that ran it is freed. POSIX lets a condition variable wake
// without a notify, so the parked thread must survive waking up after the free. This program
// makes every wait wake within a millisecond, and runs under AddressSanitizer: a parked script
// that looks at its freed context is reported as a use after free.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

#include "core/simulator.h"
#include "host/host.h"

// Replaces the C library's wait for the whole program (the test binary's definition comes
// first): a wake-up without a notify after at most a millisecond, as POSIX allows at any time.
extern "C" int pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex) {
  timespec until{};
  clock_gettime(CLOCK_REALTIME, &until);
  until.tv_nsec += 1'000'000;
  if (until.tv_nsec >= 1'000'000'000) {
    until.tv_nsec -= 1'000'000'000;
    ++until.tv_sec;
  }
  const int result = pthread_cond_timedwait(condition, mutex, &until);
  return result == ETIMEDOUT ? 0 : result;
}

namespace {

int Passes = 0;

void Script() {
  for (;;) {
    ++Passes;
    scriptWait(0);
  }
}

TEST(DroppedScript, ItsParkedThreadWakesWithoutTouchingTheFreedContext) {
  sim::Simulator simulator;
  simulator.OnScriptRegister(nullptr, Script);
  ASSERT_TRUE(simulator.RunFrames(3));
  simulator.ReloadSession();  // dropped at its wait; its context is freed
  // Some fifty spurious wake-ups of the parked thread.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const int before = Passes;
  ASSERT_TRUE(simulator.RunFrames(2));  // the script starts again
  EXPECT_EQ(Passes, before + 2);
  EXPECT_TRUE(simulator.game().faults.empty());
}

}  // namespace

// A script that stops yielding cannot be stopped: its thread runs on after the simulator gave up
// on it, and after that simulator is gone. Nothing the script does from then on may reach a
// simulator, the one that gave up or the next one, and a wait must hold it for good. Runs under
// AddressSanitizer, whose leak check at the end also sees a context given up without an owner.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/simulator.h"
#include "host/host.h"

namespace {

std::atomic<bool> Released{false};
std::atomic<bool> CalledOn{false};
std::atomic<bool> WaitReturned{false};

// Spins past the stall limit, then calls a native that moves money and waits, as a plug-in
// that comes out of a long loop would.
void StallingScript() {
  while (!Released.load()) std::this_thread::yield();
  nativeInit(0xBC3422DC91667621);  // add money
  nativePush64(100);
  nativePush64(0);
  nativeCall();
  CalledOn = true;
  scriptWait(0);
  WaitReturned = true;
}

TEST(StalledScript, ReachesNoSimulatorOnceItStalled) {
  {
    sim::Simulator stalled(std::chrono::milliseconds(20));
    stalled.OnScriptRegister(nullptr, StallingScript);
    EXPECT_FALSE(stalled.RunFrame());
    EXPECT_FALSE(stalled.RunFrame());  // given up on for good
  }
  sim::Simulator next;
  next.game().money = 700;
  Released = true;
  while (!CalledOn.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Time enough for a wait that wrongly returns to have done so.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(WaitReturned.load());
  EXPECT_EQ(next.game().money, 700);
  EXPECT_TRUE(next.game().frameCalls.empty());
  EXPECT_TRUE(next.game().faults.empty());
}

}  // namespace

// The game fuzzer's script stack (fuzz/guarded_stack.h): the page right below it faults, so an
// overflow stops there instead of writing over other memory.
#include <gtest/gtest.h>

#include <cstdint>

#include "fuzz/guarded_stack.h"

namespace {

using game_fuzz::GuardedStack;

TEST(GuardedStack, TheGuardLiesRightBelowTheStackAndTheStackIsWritable) {
  const GuardedStack stack(64 * 1024);
  const auto guard = reinterpret_cast<std::uintptr_t>(stack.guard());
  EXPECT_GT(stack.guardSize(), 0u);
  EXPECT_EQ(guard + stack.guardSize(), reinterpret_cast<std::uintptr_t>(stack.bottom()));
  EXPECT_EQ(stack.size(), 64u * 1024u);
  auto* bytes = static_cast<volatile char*>(stack.bottom());
  bytes[0] = 1;
  bytes[stack.size() - 1] = 2;
  EXPECT_EQ(bytes[0] + bytes[stack.size() - 1], 3);
}

// A write one byte past the stack's end, as a frame that overflows it makes.
TEST(GuardedStackDeathTest, AWriteBelowTheStackFaultsAtTheGuard) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const GuardedStack stack(64 * 1024);
  EXPECT_DEATH(
      {
        auto* below = static_cast<volatile char*>(stack.bottom()) - 1;
        *below = 1;
      },
      "");
}

}  // namespace

// The keyboard handler records on the host's thread while the script polls and consumes on its
// own, without a lock. Under ThreadSanitizer: no race may be reported, and no press may count
// twice.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>

#include "base/keys.h"
#include "host/platform.h"

namespace {

// The tick count, moved by the test alone.
std::atomic<std::uint32_t> Clock{1000};

constexpr std::array<std::uint32_t, 4> kKeys = {quillmore::kKeyF1, quillmore::kKeyF2,
                                                quillmore::kKeyN, quillmore::kKeyZ};

void Press(std::uint32_t key) {
  quillmore::RecordKeyEvent(key, 1, 0, 0, 0, 0, 0);
  quillmore::RecordKeyEvent(key, 1, 0, 0, 0, 1, 1);
}

// Consumes whatever completed press is pending on any key.
void PollAll(std::array<int, kKeys.size()>& counted) {
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    if (quillmore::IsKeyJustPressed(kKeys[k], true)) ++counted[k];
  }
}

}  // namespace

extern "C" DWORD GetTickCount() {
  return Clock.load(std::memory_order_relaxed);
}

TEST(KeyRaces, PressesDeliveredFlatOutCountAtMostOnce) {
  constexpr int kPresses = 100000;
  std::array<int, kKeys.size()> delivered{};
  std::array<int, kKeys.size()> counted{};
  std::atomic<bool> done{false};
  std::thread keyboard([&] {
    for (int i = 0; i < kPresses; ++i) {
      const std::size_t k = static_cast<std::size_t>(i) % kKeys.size();
      Press(kKeys[k]);
      ++delivered[k];
      // Time moves on now and then, so that some presses go stale before they are seen.
      if (i % 256 == 0) Clock.fetch_add(1, std::memory_order_relaxed);
    }
    done.store(true, std::memory_order_release);
  });
  while (!done.load(std::memory_order_acquire)) PollAll(counted);
  keyboard.join();
  PollAll(counted);

  int total = 0;
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    EXPECT_LE(counted[k], delivered[k]) << "key " << kKeys[k];
    total += counted[k];
  }
  EXPECT_GT(total, 0);
  std::array<int, kKeys.size()> again{};
  PollAll(again);
  EXPECT_EQ(again, (std::array<int, kKeys.size()>{})) << "a consumed press counted again";
}

// The handler waits until the script has polled several times after each press: a press that
// is not consumed for good would count on every one of those polls.
TEST(KeyRaces, EveryPressCountsExactlyOnceHoweverOftenItIsPolled) {
  constexpr int kPresses = 20000;
  constexpr int kPollsPerPress = 3;
  std::array<int, kKeys.size()> counted{};
  std::atomic<int> polls{0};
  std::atomic<bool> done{false};
  std::thread keyboard([&] {
    for (int i = 0; i < kPresses; ++i) {
      Press(kKeys[static_cast<std::size_t>(i) % kKeys.size()]);
      const int seen = polls.load(std::memory_order_acquire);
      while (polls.load(std::memory_order_acquire) < seen + kPollsPerPress) {
        std::this_thread::yield();
      }
    }
    done.store(true, std::memory_order_release);
  });
  while (!done.load(std::memory_order_acquire)) {
    PollAll(counted);
    polls.fetch_add(1, std::memory_order_release);
  }
  keyboard.join();

  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    EXPECT_EQ(counted[k], kPresses / static_cast<int>(kKeys.size())) << "key " << kKeys[k];
  }
}

// Ctrl held around each press, recorded by the handler's thread and taken by the script's: the
// press counts once, with Ctrl and never bare, however many presses complete between two takes.
TEST(KeyRaces, ModifiersRecordedOnOneThreadAreSeenWholeOnTheOther) {
  constexpr int kPresses = 20000;
  constexpr std::uint32_t kCtrl = 17;
  constexpr std::uint32_t kKey = 0x21;
  std::atomic<int> polls{0};
  std::atomic<bool> done{false};
  std::thread keyboard([&] {
    for (int i = 0; i < kPresses; ++i) {
      quillmore::RecordKeyEvent(kCtrl, 1, 0, 0, 0, 0, 0);
      Press(kKey);
      quillmore::RecordKeyEvent(kCtrl, 1, 0, 0, 0, 1, 1);
      // Every other press the script gets a look in; the rest pile up between two takes.
      if (i % 2 == 0) continue;
      const int seen = polls.load(std::memory_order_acquire);
      while (polls.load(std::memory_order_acquire) < seen + 3) std::this_thread::yield();
    }
    done.store(true, std::memory_order_release);
  });
  int withCtrl = 0;
  int bare = 0;
  int ctrlAlone = 0;
  const auto poll = [&] {
    if (!quillmore::TakeKeyReleases()) return;
    const quillmore::KeyPresses presses = quillmore::TakeKeyPresses();
    if (presses.Has(kKey, 0)) ++bare;
    if (presses.Has(kKey, quillmore::kModifierCtrl)) ++withCtrl;
    if (presses.Has(kCtrl, 0)) ++ctrlAlone;
  };
  while (!done.load(std::memory_order_acquire)) {
    poll();
    polls.fetch_add(1, std::memory_order_release);
  }
  keyboard.join();
  poll();
  EXPECT_EQ(bare, 0);
  // Two presses between two takes count once; every press is in some take.
  EXPECT_GE(withCtrl, kPresses / 2);
  EXPECT_LE(withCtrl, kPresses);
  EXPECT_GE(ctrlAlone, kPresses / 2) << "Ctrl's own presses, with nothing held";
  EXPECT_LE(ctrlAlone, kPresses);
}

#include "base/keys.h"

#include <array>
#include <atomic>

#include "host/platform.h"

namespace quillmore {
namespace {

constexpr std::uint32_t kJustPressedMs = 100;

// Each field is a whole 32-bit word, written and read without a lock by two threads; the
// keyboard handler must never wait on the script. The event's time is kept apart
// (keys_detail::EventTimes).
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
struct KeyRecord {
  std::atomic<std::uint32_t> withAlt{0};
  std::atomic<std::uint32_t> wasDownBefore{0};
  std::atomic<std::uint32_t> isUpNow{0};
};

std::array<KeyRecord, kKeyCount> KeyTable;

std::uint32_t AsFlag(int value) {
  return static_cast<std::uint32_t>(value);
}

}  // namespace

namespace keys_detail {

std::atomic<std::uint32_t> EventTimes[kKeyCount] = {};

bool ReleasedJustNow(std::uint32_t key, std::uint32_t eventTime, bool consume) {
  KeyRecord& record = KeyTable[key];
  const std::uint32_t now = GetTickCount();
  if (now >= eventTime + kJustPressedMs) return false;
  if (record.isUpNow.load(std::memory_order_acquire) == 0) return false;
  if (consume) {
    record.isUpNow.store(0, std::memory_order_relaxed);
    EventTimes[key].store(0, std::memory_order_relaxed);
    record.withAlt.store(0, std::memory_order_relaxed);
    record.wasDownBefore.store(0, std::memory_order_relaxed);
  }
  return true;
}

}  // namespace keys_detail

void RecordKeyEvent(std::uint32_t key, std::uint16_t, std::uint8_t, int, int withAlt,
                    int wasDownBefore, int isUpNow) noexcept {
  if (key >= kKeyCount) return;
  KeyRecord& record = KeyTable[key];
  // A time of 0 marks a key with no event: an event at tick 0 is taken as at tick 1.
  const std::uint32_t now = GetTickCount();
  keys_detail::EventTimes[key].store(now == 0 ? 1 : now, std::memory_order_relaxed);
  record.withAlt.store(AsFlag(withAlt), std::memory_order_relaxed);
  record.wasDownBefore.store(AsFlag(wasDownBefore), std::memory_order_relaxed);
  record.isUpNow.store(AsFlag(isUpNow), std::memory_order_release);
}

}  // namespace quillmore

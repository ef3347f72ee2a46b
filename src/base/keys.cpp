#include "base/keys.h"

#include <array>
#include <atomic>

#include "host/platform.h"

namespace quillmore {
namespace {

constexpr std::uint32_t kJustPressedMs = 100;

// Each field is a whole 32-bit word, written and read without a lock by two threads; the
// keyboard handler must never wait on the script. Only the handler's thread reads what it
// writes about presses in progress; the script reads the last event and takes the completed
// presses.
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
struct KeyRecord {
  // The last event, for the developer tools' own keys.
  std::atomic<std::uint32_t> eventTime{0};
  std::atomic<std::uint32_t> isUpNow{0};
  // The press in progress: whether the last event was a press, when the last press event came
  // (repeats included) and the modifiers held at the first press event.
  std::atomic<std::uint32_t> down{0};
  std::atomic<std::uint32_t> pressTime{0};
  std::atomic<std::uint32_t> downModifiers{0};
  // The presses completed since the script last took them, one bit per set of modifiers.
  std::atomic<std::uint32_t> completed{0};
};

std::array<KeyRecord, kKeyCount> KeyTable;

// The host may name either the generic key or its left or right one.
constexpr std::array<std::uint32_t, 3> kCtrlKeys = {17, 162, 163};
constexpr std::array<std::uint32_t, 3> kShiftKeys = {16, 160, 161};

bool AnyHeld(const std::array<std::uint32_t, 3>& keys, std::uint32_t now) {
  for (const std::uint32_t key : keys) {
    const KeyRecord& record = KeyTable[key];
    if (record.down.load(std::memory_order_relaxed) == 0) continue;
    // An unsigned age stays right across the wrap of the tick count every 49.7 days.
    if (now - record.pressTime.load(std::memory_order_relaxed) < kModifierHeldMs) return true;
  }
  return false;
}

std::uint32_t HeldModifiers(std::uint32_t now, int withAlt) {
  return (AnyHeld(kCtrlKeys, now) ? kModifierCtrl : 0) |
         (AnyHeld(kShiftKeys, now) ? kModifierShift : 0) | (withAlt != 0 ? kModifierAlt : 0);
}

void RecordPress(KeyRecord& record, std::uint32_t now, int withAlt, int wasDownBefore) {
  // A repeat of a held key does not move the moment it went down; a press after a release
  // that never came does.
  const bool first = wasDownBefore == 0 || record.down.load(std::memory_order_relaxed) == 0;
  if (first) record.downModifiers.store(HeldModifiers(now, withAlt), std::memory_order_relaxed);
  record.pressTime.store(now, std::memory_order_relaxed);
  record.down.store(1, std::memory_order_relaxed);
}

void RecordRelease(KeyRecord& record) {
  // A release without a press seen (the key was down before the handler was registered)
  // completes nothing.
  if (record.down.exchange(0, std::memory_order_relaxed) == 0) return;
  const std::uint32_t modifiers = record.downModifiers.load(std::memory_order_relaxed);
  record.completed.fetch_or(1u << modifiers, std::memory_order_release);
  keys_detail::ReleasedSinceLook.store(1, std::memory_order_release);
}

}  // namespace

namespace keys_detail {
std::atomic<std::uint32_t> ReleasedSinceLook{0};
}  // namespace keys_detail

void RecordKeyEvent(std::uint32_t key, std::uint16_t, std::uint8_t, int, int withAlt,
                    int wasDownBefore, int isUpNow) noexcept {
  if (key >= kKeyCount) return;
  KeyRecord& record = KeyTable[key];
  const std::uint32_t now = GetTickCount();
  if (isUpNow == 0) {
    RecordPress(record, now, withAlt, wasDownBefore);
  } else {
    RecordRelease(record);
  }
  record.eventTime.store(now, std::memory_order_relaxed);
  record.isUpNow.store(isUpNow != 0 ? 1 : 0, std::memory_order_release);
}

bool IsKeyJustPressed(std::uint32_t key, bool consume) {
  if (key >= kKeyCount) return false;
  KeyRecord& record = KeyTable[key];
  const std::uint32_t now = GetTickCount();
  // The age as an unsigned difference: it stays right across the wrap of the tick count every
  // 49.7 days, where a sum with the event time would wrap first and lose the press.
  if (now - record.eventTime.load(std::memory_order_relaxed) >= kJustPressedMs) return false;
  if (record.isUpNow.load(std::memory_order_acquire) == 0) return false;
  if (consume) {
    record.isUpNow.store(0, std::memory_order_relaxed);
    record.eventTime.store(0, std::memory_order_relaxed);
  }
  return true;
}

KeyPresses TakeKeyPresses() {
  KeyPresses presses;
  for (std::uint32_t key = 0; key < kKeyCount; ++key) {
    std::atomic<std::uint32_t>& completed = KeyTable[key].completed;
    // Exchanged, never cleared after a read: a press completed meanwhile stays for the next
    // take.
    if (completed.load(std::memory_order_relaxed) == 0) continue;
    presses.modifierSets_[key] =
        static_cast<std::uint8_t>(completed.exchange(0, std::memory_order_acquire));
  }
  return presses;
}

}  // namespace quillmore

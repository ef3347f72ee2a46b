#include "base/keys.h"

#include <array>
#include <atomic>

#include "host/platform.h"

namespace quillmore {
namespace {

constexpr std::uint32_t kKeyCount = 255;
constexpr std::uint32_t kJustPressedMs = 100;

// Each field is a whole 32-bit word, written and read without a lock by two threads; the
// keyboard handler must never wait on the script.
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
struct KeyRecord {
  std::atomic<std::uint32_t> eventTime{0};
  std::atomic<std::uint32_t> withAlt{0};
  std::atomic<std::uint32_t> wasDownBefore{0};
  std::atomic<std::uint32_t> isUpNow{0};
  std::atomic<std::uint32_t> modifiers{0};  // kModifier* bits when the event came
};

std::array<KeyRecord, kKeyCount> KeyTable;

// Whether the last event of each Ctrl and Shift key was a press. The host may name either the
// generic key or its left or right one.
constexpr std::array<std::uint32_t, 3> kCtrlKeys = {17, 162, 163};
constexpr std::array<std::uint32_t, 3> kShiftKeys = {16, 160, 161};
std::array<std::atomic<std::uint32_t>, kKeyCount> Down{};

bool AnyDown(const std::array<std::uint32_t, 3>& keys) {
  for (const std::uint32_t key : keys) {
    if (Down[key].load(std::memory_order_relaxed) != 0) return true;
  }
  return false;
}

std::uint32_t HeldModifiers(int withAlt) {
  return (AnyDown(kCtrlKeys) ? kModifierCtrl : 0) | (AnyDown(kShiftKeys) ? kModifierShift : 0) |
         (withAlt != 0 ? kModifierAlt : 0);
}

void Clear(KeyRecord& record) {
  record.isUpNow.store(0, std::memory_order_relaxed);
  record.eventTime.store(0, std::memory_order_relaxed);
  record.withAlt.store(0, std::memory_order_relaxed);
  record.wasDownBefore.store(0, std::memory_order_relaxed);
  record.modifiers.store(0, std::memory_order_relaxed);
}

std::uint32_t AsFlag(int value) {
  return static_cast<std::uint32_t>(value);
}

}  // namespace

namespace keys_detail {
std::atomic<std::uint32_t> ReleasedSinceLook{0};
}  // namespace keys_detail

void RecordKeyEvent(std::uint32_t key, std::uint16_t, std::uint8_t, int, int withAlt,
                    int wasDownBefore, int isUpNow) noexcept {
  if (key >= kKeyCount) return;
  KeyRecord& record = KeyTable[key];
  Down[key].store(isUpNow == 0 ? 1 : 0, std::memory_order_relaxed);
  record.eventTime.store(GetTickCount(), std::memory_order_relaxed);
  record.withAlt.store(AsFlag(withAlt), std::memory_order_relaxed);
  record.wasDownBefore.store(AsFlag(wasDownBefore), std::memory_order_relaxed);
  record.modifiers.store(HeldModifiers(withAlt), std::memory_order_relaxed);
  record.isUpNow.store(AsFlag(isUpNow), std::memory_order_release);
  if (isUpNow != 0) keys_detail::ReleasedSinceLook.store(1, std::memory_order_release);
}

bool IsKeyJustPressed(std::uint32_t key, bool consume) {
  if (key >= kKeyCount) return false;
  KeyRecord& record = KeyTable[key];
  const std::uint32_t now = GetTickCount();
  // The age as an unsigned difference: it stays right across the wrap of the tick count every
  // 49.7 days, where a sum with the event time would wrap first and lose the press.
  if (now - record.eventTime.load(std::memory_order_relaxed) >= kJustPressedMs) return false;
  if (record.isUpNow.load(std::memory_order_acquire) == 0) return false;
  if (consume) Clear(record);
  return true;
}

bool IsBindingJustPressed(std::uint32_t key, std::uint32_t modifiers, bool consume) {
  if (key == 0 || key >= kKeyCount) return false;
  if (!IsKeyJustPressed(key, false)) return false;
  KeyRecord& record = KeyTable[key];
  if (record.modifiers.load(std::memory_order_relaxed) != modifiers) return false;
  if (consume) Clear(record);
  return true;
}

}  // namespace quillmore

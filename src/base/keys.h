// Key state shared between the host's keyboard thread, which only records, and the script,
// which asks whether a press has just been completed.
#pragma once

#include <atomic>
#include <cstdint>

namespace quillmore {

inline constexpr std::uint32_t kKeyF1 = 112;
inline constexpr std::uint32_t kKeyF2 = 113;
inline constexpr std::uint32_t kKeyEnd = 35;
inline constexpr std::uint32_t kKeyN = 78;
inline constexpr std::uint32_t kKeyZ = 90;

// The keyboard handler registered with the host. Never blocks, never throws.
void RecordKeyEvent(std::uint32_t key, std::uint16_t repeats, std::uint8_t scanCode, int extended,
                    int withAlt, int wasDownBefore, int isUpNow) noexcept;

inline constexpr std::uint32_t kKeyCount = 255;

namespace keys_detail {
// The tick count of each key's last event, 0 when it has none since its record was cleared.
// Visible here only so that the poll of a key without an event, which the loop makes on every
// pass, costs a load and a compare rather than a call.
extern std::atomic<std::uint32_t> EventTimes[kKeyCount];
bool ReleasedJustNow(std::uint32_t key, std::uint32_t eventTime, bool consume);
}  // namespace keys_detail

// True when the key's last event is under 100 ms old and reported it released. With consume,
// the record is cleared so the same release cannot count twice.
inline bool IsKeyJustPressed(std::uint32_t key, bool consume) {
  if (key >= kKeyCount) return false;
  const std::uint32_t eventTime = keys_detail::EventTimes[key].load(std::memory_order_relaxed);
  return eventTime != 0 && keys_detail::ReleasedJustNow(key, eventTime, consume);
}

}  // namespace quillmore

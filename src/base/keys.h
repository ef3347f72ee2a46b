// Key state shared between the host's keyboard thread, which only records, and the script,
// which asks whether a press has just been completed.
#pragma once

#include <atomic>
#include <cstdint>

#include "host/key_modifiers.h"

namespace quillmore {

inline constexpr std::uint32_t kKeyF1 = 112;
inline constexpr std::uint32_t kKeyF2 = 113;
inline constexpr std::uint32_t kKeyN = 78;
inline constexpr std::uint32_t kKeyZ = 90;

// The keyboard handler registered with the host. Never blocks, never throws.
void RecordKeyEvent(std::uint32_t key, std::uint16_t repeats, std::uint8_t scanCode, int extended,
                    int withAlt, int wasDownBefore, int isUpNow) noexcept;

// True when the key's last event is under 100 ms old and reported it released. With consume,
// the record is cleared so the same release cannot count twice.
bool IsKeyJustPressed(std::uint32_t key, bool consume);

// As IsKeyJustPressed, and only while exactly these modifiers were held at the release: Ctrl
// and Shift when their keys' last events were presses, Alt by the release's own flag. A press
// with other modifiers is left for a binding that names them. Key 0 is never pressed.
bool IsBindingJustPressed(std::uint32_t key, std::uint32_t modifiers, bool consume);

namespace keys_detail {
// Set by the keyboard handler at each release, taken by the pass.
extern std::atomic<std::uint32_t> ReleasedSinceLook;
}  // namespace keys_detail

// True when a key was released since the last call: a pass without one looks at no binding.
inline bool TakeKeyReleases() {
  if (keys_detail::ReleasedSinceLook.load(std::memory_order_relaxed) == 0) return false;
  return keys_detail::ReleasedSinceLook.exchange(0, std::memory_order_acquire) != 0;
}

}  // namespace quillmore

// Key state shared between the host's keyboard thread, which only records, and the script,
// which takes the presses completed since its last look.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "host/key_modifiers.h"

namespace quillmore {

inline constexpr std::uint32_t kKeyF1 = 112;
inline constexpr std::uint32_t kKeyF2 = 113;
inline constexpr std::uint32_t kKeyN = 78;
inline constexpr std::uint32_t kKeyZ = 90;

inline constexpr std::uint32_t kKeyCount = 255;

// A Ctrl or Shift whose last press event is this old counts as released: a held key repeats its
// press, so only a release that never came (the game lost the focus) is this quiet.
inline constexpr std::uint32_t kModifierHeldMs = 1500;

// The keyboard handler registered with the host. Never blocks, never throws.
void RecordKeyEvent(std::uint32_t key, std::uint16_t repeats, std::uint8_t scanCode, int extended,
                    int withAlt, int wasDownBefore, int isUpNow) noexcept;

// For the developer tools' own keys: true when the key's last event is under 100 ms old and
// reported it released. With consume, the record is cleared so the same release cannot count
// twice.
bool IsKeyJustPressed(std::uint32_t key, bool consume);

// The presses completed since the last take, each with the modifiers held when its key went
// down: Ctrl and Shift held at that moment (config/key_names.h spells the bits), Alt by the
// key-down event's own flag. Two presses of a key with the same modifiers count as one.
class KeyPresses {
 public:
  // Key 0 is never pressed.
  bool Has(std::uint32_t key, std::uint32_t modifiers) const {
    if (key == 0 || key >= kKeyCount || modifiers > 7) return false;
    return (modifierSets_[key] & (1u << modifiers)) != 0;
  }

 private:
  friend KeyPresses TakeKeyPresses();
  // Per key, bit m set: a press with the modifiers m.
  std::array<std::uint8_t, kKeyCount> modifierSets_{};
};

// Every completed press is in exactly one take, however long ago it came; a press the take's
// caller does not ask for is gone with it.
KeyPresses TakeKeyPresses();

namespace keys_detail {
// Set by the keyboard handler at each completed press, taken by the pass.
extern std::atomic<std::uint32_t> ReleasedSinceLook;
}  // namespace keys_detail

// True when a press was completed since the last call: a pass without one takes no presses.
inline bool TakeKeyReleases() {
  if (keys_detail::ReleasedSinceLook.load(std::memory_order_relaxed) == 0) return false;
  return keys_detail::ReleasedSinceLook.exchange(0, std::memory_order_acquire) != 0;
}

}  // namespace quillmore

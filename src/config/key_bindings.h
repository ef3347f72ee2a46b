// The four actions a player binds to keys in Quillmore.ini. Each key is a KeyName row of the
// settings table; here the bindings are settled once per reading, so a pass of the loop only
// compares key codes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "config/key_names.h"

namespace quillmore {

// In this order a clash is settled: the later action of two on the same key is off.
enum class KeyAction : std::uint8_t { StakesUp, StakesDown, Tally, DevTools };
inline constexpr std::size_t kKeyActionCount = 4;

// The bindings as the settings table read them (a name not in the list: its default), with
// the later of two on the same key off. LoadSettingsFile calls it after each reading.
void RefreshKeyBindings();

// One log line per clash of the last reading.
void ReportKeyBindingMistakes();

namespace key_bindings_detail {
extern KeyBinding Bindings[kKeyActionCount];
}  // namespace key_bindings_detail

inline const KeyBinding& BindingOf(KeyAction action) {
  return key_bindings_detail::Bindings[static_cast<std::size_t>(action)];
}

}  // namespace quillmore

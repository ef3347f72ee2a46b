// The four actions a player binds to keys in Quillmore.ini, resolved once per reading of the
// file: a pass of the loop only compares key codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/key_names.h"

namespace quillmore {

// In this order a clash is settled: the later action of two on the same key is off.
enum class KeyAction : std::uint8_t { StakesUp, StakesDown, Tally, DevTools };
inline constexpr std::size_t kKeyActionCount = 4;

const char* KeyActionSetting(KeyAction action);  // "StakesUpKey"
bool IsKeyActionSetting(std::string_view name);

// Resolves every binding from the store: the default for a name not in the list, off for the
// later of two on the same key. LoadSettingsFile calls it after each reading.
void RefreshKeyBindings();

// The log lines of the last resolution: a name not in the list, then each clash.
void ReportKeyBindingMistakes();

namespace key_bindings_detail {
extern KeyBinding Bindings[kKeyActionCount];
}  // namespace key_bindings_detail

inline const KeyBinding& BindingOf(KeyAction action) {
  return key_bindings_detail::Bindings[static_cast<std::size_t>(action)];
}

}  // namespace quillmore

// The four actions a player binds to keys in Quillmore.ini. Each key is a KeyName row of the
// settings table; here the bindings are settled once per reading, so a pass of the loop only
// compares key codes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "config/key_names.h"
#include "config/setting_table.h"

namespace quillmore {

// In this order a clash is settled: the later action of two on the same key is off.
enum class KeyAction : std::uint8_t { StakesUp, StakesDown, Tally, DevTools };
inline constexpr std::size_t kKeyActionCount = 4;

// The bindings as the settings table read them (a name not in the list: its default), with
// the later of two on the same key off. Owned by Settings, which refreshes them after each
// reading; a pass compares their key codes in place.
class KeyBindings {
 public:
  void Refresh(const SettingTable& table);
  // One log line per clash of the last reading.
  void ReportMistakes() const;

  const KeyBinding& Of(KeyAction action) const {
    return bindings_[static_cast<std::size_t>(action)];
  }

 private:
  KeyBinding bindings_[kKeyActionCount];
  // What the last reading found, kept for the report that follows its bad values: the index
  // of the earlier action on the same key, or -1.
  std::array<int, kKeyActionCount> clashesWith_{};
};

}  // namespace quillmore

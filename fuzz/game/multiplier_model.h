// The multiplier that holds for a game, worked out from the settings text the fuzzer wrote and
// the moments the plug-in read it, not from the plug-in's own store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "../settings_model.h"
#include "core/game.h"

namespace game_fuzz {

class MultiplierModel {
 public:
  // The plug-in read the file (nullopt: it found none) over its built-in defaults.
  template <class Defaults>
  void Read(const std::optional<std::string>& file, const Defaults& defaults) {
    store_ = fuzz_model::ExpectedSettings(file.value_or(""), defaults).store;
  }

  // A stakes key changed one multiplier, as the log says: it holds until the next reading.
  void Set(const std::string& setting, const std::string& value) { store_[setting] = value; }

  // perMinigame: the plug-in knows the per-minigame settings; the minigame's own one holds when
  // the store has it, even empty (then it reads as -1). The setting's name, and its number, or
  // nullopt when it reads as no number (the plug-in then fails the buy-in).
  struct Held {
    std::string setting;
    std::optional<std::int64_t> value;
  };
  Held For(std::uint64_t minigame, bool perMinigame) const {
    if (perMinigame) {
      for (const auto& [game, setting] : kPerMinigame) {
        if (minigame != sim::NameHash(game)) continue;
        const auto found = store_.find(setting);
        if (found != store_.end()) return {setting, Number(setting)};
      }
    }
    return {"Multiplier", Number("Multiplier")};
  }

 private:
  static constexpr std::pair<const char*, const char*> kPerMinigame[] = {
      {"MINIGAMEPOKER", "PokerMultiplier"},
      {"MinigameBlackjack", "BlackjackMultiplier"},
      {"MinigameDominoes", "DominoesMultiplier"},
      {"MinigameFiveFingerFillet", "FiveFingerFilletMultiplier"},
  };

  std::optional<std::int64_t> Number(const std::string& setting) const {
    const auto found = store_.find(setting);
    if (found == store_.end() || found->second.empty()) return -1;
    std::int64_t number = 0;
    if (fuzz_model::ExpectedNumber(found->second, number) != fuzz_model::Reading::Number) {
      return std::nullopt;
    }
    return number;
  }

  std::map<std::string, std::string> store_;
};

}  // namespace game_fuzz

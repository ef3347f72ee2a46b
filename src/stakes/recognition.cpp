#include "stakes/recognition.h"

#include "host/name_hash.h"
#include "host/natives.h"

namespace quillmore {
namespace {

struct KnownMinigame {
  const char* name;  // hashed by the game exactly as written
  MinigameId id;
};

// The order of the queries, not of the values.
constexpr KnownMinigame kKnownMinigames[] = {
    {"MINIGAMEPOKER", MinigameId::Poker},
    {"MinigameBlackjack", MinigameId::Blackjack},
    {"MinigameDominoes", MinigameId::Dominoes},
    {"MinigameFiveFingerFillet", MinigameId::FiveFingerFillet},
};

}  // namespace

MinigameId RecognizeMinigame() {
  for (const KnownMinigame& minigame : kKnownMinigames) {
    const auto running = Invoke<std::uint64_t>(natives::kRunningMinigame, std::uint64_t{4});
    // Widened with zeros: an answer with anything in its upper half never matches.
    if (running == std::uint64_t{GetNameHash(minigame.name)}) return minigame.id;
  }
  return MinigameId::None;
}

}  // namespace quillmore

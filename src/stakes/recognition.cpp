#include "stakes/recognition.h"

#include "host/name_hash.h"
#include "host/natives.h"

namespace quillmore {
namespace {

// Names hashed by the game exactly as written.
[[gnu::always_inline]] inline bool IsRunning(const char* name) {
  const auto running = Invoke<std::uint64_t>(natives::kRunningMinigame, std::uint64_t{4});
  // Widened with zeros: an answer with anything in its upper half never matches.
  return running == std::uint64_t{GetNameHash(name)};
}

}  // namespace

// Written out rather than a loop over a table: it runs on every frame without a game, and the
// loop's bookkeeping cost a third of its instructions. The order is that of the queries, not of
// the values.
MinigameId RecognizeMinigame() {
  if (IsRunning("MINIGAMEPOKER")) return MinigameId::Poker;
  if (IsRunning("MinigameBlackjack")) return MinigameId::Blackjack;
  if (IsRunning("MinigameDominoes")) return MinigameId::Dominoes;
  if (IsRunning("MinigameFiveFingerFillet")) return MinigameId::FiveFingerFillet;
  return MinigameId::None;
}

}  // namespace quillmore

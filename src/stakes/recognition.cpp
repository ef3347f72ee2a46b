#include "stakes/recognition.h"

#include <utility>

#include "host/name_hash.h"
#include "host/natives.h"

namespace quillmore {
namespace {

[[gnu::always_inline]] inline bool IsRunning(const char* name) {
  const auto running = Invoke<std::uint64_t>(natives::kRunningMinigame, std::uint64_t{4});
  // Widened with zeros: an answer with anything in its upper half never matches.
  return running == std::uint64_t{GetNameHash(name)};
}

// Unrolled at compile time rather than a loop over the table: it runs on every frame without a
// game, and a loop's bookkeeping cost a third of its instructions.
template <std::size_t... I>
[[gnu::always_inline]] inline MinigameId FirstRunning(std::index_sequence<I...>) {
  MinigameId found = MinigameId::None;
  (void)((IsRunning(kMinigames[I].runningName) && (found = kMinigames[I].id, true)) || ...);
  return found;
}

}  // namespace

MinigameId RecognizeMinigame() {
  return FirstRunning(std::make_index_sequence<kMinigameCount>());
}

const char* MinigameDisplayName(MinigameId minigame) {
  const MinigameRow* row = FindMinigame(minigame);
  return row != nullptr ? row->displayName : nullptr;
}

}  // namespace quillmore

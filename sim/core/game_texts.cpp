/*
 * Gives composed texts tagged, numbered handles in a ring, and compares drawn literals with their
 * text when composed until their last render frame has passed.
 */
#include "core/game_texts.h"

namespace sim {
namespace {

constexpr std::uint64_t kHandleTag = 0x7E57000000000000ull;
constexpr std::uint64_t kRenderFrames = 2;

}  // namespace

GameTexts::GameTexts() : ring_(kCapacity) {}

std::uint64_t GameTexts::Add(ComposedText text) {
  ++serial_;
  text.handle = kHandleTag | serial_;
  ring_[serial_ % kCapacity] = std::move(text);
  return kHandleTag | serial_;
}

const ComposedText* GameTexts::Find(std::uint64_t handle) const {
  if ((handle & 0xFFFF000000000000ull) != kHandleTag) return nullptr;
  // Serial 4097 takes slot 1 again, so the handle with serial 1 no longer matches and gives null.
  const ComposedText& text = ring_[(handle & ~kHandleTag) % kCapacity];
  return text.handle == handle ? &text : nullptr;
}

void GameTexts::ScheduleRenderRead(std::uint64_t frame, const ComposedText& literal) {
  pending_.push_back({frame + kRenderFrames, literal.address, literal.textWhenComposed});
}

// A literal drawn in frame 10 is still read in frame 12, then dropped. Dropping from the front
// relies on reads being scheduled in frame order.
std::vector<std::string> GameTexts::RenderReads(std::uint64_t frame) {
  std::vector<std::string> changed;
  for (const PendingRead& read : pending_) {
    if (std::string(read.address) != read.expected) {
      changed.push_back("help text \"" + read.expected + "\" changed before the game rendered it");
    }
  }
  while (!pending_.empty() && pending_.front().lastFrame <= frame) pending_.pop_front();
  return changed;
}

}  // namespace sim

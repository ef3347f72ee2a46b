#include "ui/feed.h"

#include <array>
#include <cstring>

#include "host/natives.h"
#include "ui/game_text.h"

namespace quillmore {
namespace {

constexpr std::size_t kTimedTextCapacity = 500;

// Laid out for the game to read: two 8-byte slots each, 32-bit fields in the low halves.
struct TimedHelpDisplayRecord {
  std::int32_t displayTimeMs = 0;
  std::uint32_t pad0 = 0;
  std::uint64_t slot1 = 0;
};
struct TimedHelpContentRecord {
  std::int32_t zero = 0;
  std::uint32_t pad0 = 0;
  std::uint64_t text = 0;  // GameString of the queued text
};
static_assert(sizeof(TimedHelpDisplayRecord) == 16 && sizeof(TimedHelpContentRecord) == 16);

struct TimedHelpSlot {
  std::array<char, kTimedTextCapacity> text{};  // first byte nonzero while a text is pending
  std::int32_t displayTimeMs = 0;
  TimedHelpDisplayRecord display;
  TimedHelpContentRecord content;
};

TimedHelpSlot TimedHelp;

}  // namespace

void ShowMessage(const char* text) {
  const GameString message = ComposeLiteralText(text);
  Invoke(natives::kFeedText, message);
  Invoke(natives::kFeedPrepare);
  Invoke(natives::kFeedPost);
}

void ShowTimedHelp(const char* text, std::int32_t displayTimeMs) {
  const std::size_t length = ::strnlen(text, kTimedTextCapacity - 1);
  // The whole buffer is rewritten so nothing of a longer earlier text remains.
  TimedHelp.text.fill('\0');
  std::memcpy(TimedHelp.text.data(), text, length);
  try {
    TimedHelp.content.text = ComposeLiteralText(TimedHelp.text.data()).value;
  } catch (...) {
    // Nothing stays queued with a text the game never composed.
    TimedHelp.text.fill('\0');
    feed_detail::TimedHelpQueued = false;
    throw;
  }
  TimedHelp.displayTimeMs = displayTimeMs;
  feed_detail::TimedHelpQueued = TimedHelp.text[0] != '\0';
}

namespace feed_detail {

bool TimedHelpQueued = false;

void HandTimedHelpOver() {
  TimedHelp.display.displayTimeMs = TimedHelp.displayTimeMs;
  TimedHelp.content.zero = 0;
  Invoke(natives::kShowTimedHelp, &TimedHelp.display, &TimedHelp.content, 1);
  TimedHelp.text.fill('\0');
  TimedHelpQueued = false;
}

}  // namespace feed_detail

void DropTimedHelp() {
  TimedHelp.text.fill('\0');
  feed_detail::TimedHelpQueued = false;
}

}  // namespace quillmore

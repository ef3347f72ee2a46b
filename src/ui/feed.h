// Messages for the player through the game's own message displays.
#pragma once

#include <cstdint>

namespace quillmore {

// Shows the text at once; the text is needed only during the call.
void ShowMessage(const char* text);
// Queues a copy of the text (at most 499 bytes) for the next RunDeferredDisplays.
void ShowTimedHelp(const char* text, std::int32_t displayTimeMs);
namespace feed_detail {
// True from ShowTimedHelp until the text is handed over; here so that a pass with nothing
// queued costs one load.
extern bool TimedHelpQueued;
void HandTimedHelpOver();
}  // namespace feed_detail

// Hands a queued timed help text to the game, once. Called early in every pass.
inline void RunDeferredDisplays() {
  if (feed_detail::TimedHelpQueued) feed_detail::HandTimedHelpOver();
}
// Forgets a queued timed help text without showing it.
void DropTimedHelp();

}  // namespace quillmore

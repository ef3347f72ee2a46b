#include "ui/feed.h"

#include <cstring>

#include "host/natives.h"
#include "ui/game_text.h"

namespace quillmore {

void ShowMessage(const char* text) {
  const GameString message = ComposeLiteralText(text);
  Invoke(natives::kFeedText, message);
  Invoke(natives::kFeedPrepare);
  Invoke(natives::kFeedPost);
}

void TimedHelp::Show(const char* text, std::int32_t displayTimeMs) {
  const std::size_t length = ::strnlen(text, kTextCapacity - 1);
  // The whole buffer is rewritten so nothing of a longer earlier text remains.
  text_.fill('\0');
  std::memcpy(text_.data(), text, length);
  try {
    content_.text = ComposeLiteralText(text_.data()).value;
  } catch (...) {
    // Nothing stays queued with a text the game never composed.
    Drop();
    throw;
  }
  displayTimeMs_ = displayTimeMs;
  queued_ = text_[0] != '\0';
}

void TimedHelp::HandOver() {
  display_.displayTimeMs = displayTimeMs_;
  content_.zero = 0;
  Invoke(natives::kShowTimedHelp, &display_, &content_, 1);
  Drop();
}

void TimedHelp::Drop() {
  text_.fill('\0');
  queued_ = false;
}

}  // namespace quillmore

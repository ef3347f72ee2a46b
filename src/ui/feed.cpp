#include "ui/feed.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "host/natives.h"
#include "ui/game_text.h"
#include "ui/utf8_cut.h"

namespace quillmore {

void ShowMessage(const char* text) {
  // A player's Quillmore-texts.ini may empty a message to silence it: an empty post would still
  // show a blank message.
  if (*text == '\0') return;
  const GameString message = ComposeLiteralText(text);
  Invoke(natives::kFeedText, message);
  Invoke(natives::kFeedPrepare);
  Invoke(natives::kFeedPost);
}

void TimedHelp::Show(const char* text, std::int32_t displayTimeMs) {
  beforeLast_ = joined_;
  // One byte past what fits is enough to tell that a text does not fit.
  const std::size_t length = ::strnlen(text, kMaxTextBytes + 1);
  if (length == 0 || joined_.full) return;
  Append(text, length, displayTimeMs);
}

void TimedHelp::ReplaceLast(const char* text, std::int32_t displayTimeMs) {
  Restore(beforeLast_);
  Show(text, displayTimeMs);
}

void TimedHelp::Append(const char* text, std::size_t length, std::int32_t displayTimeMs) {
  const bool first = joined_.length == 0;
  std::size_t at = joined_.length;
  std::size_t taken = length;
  if (first) {
    if (length > kMaxTextBytes) {
      taken = WholeCharacterBytes(std::string_view(text, length), kMaxTextBytes);
      joined_.full = true;
    }
  } else {
    if (at + 1 + length > kMaxTextBytes) {
      joined_.full = true;
      return;
    }
    text_[at++] = ' ';
  }
  std::memcpy(text_.data() + at, text, taken);
  text_[at + taken] = '\0';
  joined_.length = at + taken;
  joined_.displayTimeMs = first ? displayTimeMs : std::max(joined_.displayTimeMs, displayTimeMs);
  queued_ = true;
  try {
    // The game keeps the text's address, and the text stays where it is as it grows: the last
    // composition stands for all of it.
    content_.text = ComposeLiteralText(text_.data()).value;
  } catch (...) {
    // Nothing stays queued that the game never composed.
    Restore(beforeLast_);
    throw;
  }
}

void TimedHelp::Restore(const Joined& before) {
  joined_ = before;
  text_[before.length] = '\0';
  queued_ = before.length > 0;
}

void TimedHelp::HandOver() {
  display_.displayTimeMs = joined_.displayTimeMs;
  content_.zero = 0;
  Invoke(natives::kShowTimedHelp, &display_, &content_, 1);
  Drop();
}

void TimedHelp::Drop() {
  text_.fill('\0');
  queued_ = false;
  joined_ = {};
  beforeLast_ = {};
}

}  // namespace quillmore

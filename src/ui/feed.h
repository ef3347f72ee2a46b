// Messages for the player through the game's own message displays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillmore {

// Shows the text at once; the text is needed only during the call.
void ShowMessage(const char* text);

// The timed help of one pass: queued by the features during a pass, handed to the game early in
// the next one. The game shows one timed help at a time, a newer one in place of the older, so
// what a pass asks for is joined into one text: the messages in the order asked, each after a
// space, whole messages only, until the first that no longer fits in the 499 bytes the game
// takes; a first message longer than that is cut at a whole character and shown alone. It shows
// for the longest time among the messages it holds. A session holds one; a new session has
// nothing queued.
class TimedHelp {
 public:
  static constexpr std::size_t kMaxTextBytes = 499;

  // Adds the message to what the next RunDeferred hands over. An empty text asks for nothing.
  void Show(const char* text, std::int32_t displayTimeMs);
  // Puts the message in place of the one asked for last, when that is what it answers for
  // (a key's own text, when the save it announced failed).
  void ReplaceLast(const char* text, std::int32_t displayTimeMs);
  // Hands a queued text to the game, once. Called early in every pass; a pass with nothing
  // queued costs one load.
  void RunDeferred() {
    if (queued_) HandOver();
  }

 private:
  // The text as it stood before a message was added.
  struct Joined {
    std::size_t length = 0;
    std::int32_t displayTimeMs = 0;
    bool full = false;  // a message did not fit: no later one of this pass is shown
  };

  // Laid out for the game to read: two 8-byte slots each, 32-bit fields in the low halves.
  struct DisplayRecord {
    std::int32_t displayTimeMs = 0;
    std::uint32_t pad0 = 0;
    std::uint64_t slot1 = 0;
  };
  struct ContentRecord {
    std::int32_t zero = 0;
    std::uint32_t pad0 = 0;
    std::uint64_t text = 0;  // GameString of the queued text
  };
  static_assert(sizeof(DisplayRecord) == 16 && sizeof(ContentRecord) == 16);

  void Append(const char* text, std::size_t length, std::int32_t displayTimeMs);
  void Restore(const Joined& before);
  void HandOver();
  void Drop();

  // True while a text waits to be handed over; then joined_.length is above 0.
  bool queued_ = false;
  Joined joined_;
  Joined beforeLast_;  // joined_ before the last message asked for
  std::array<char, kMaxTextBytes + 1> text_{};
  DisplayRecord display_;
  ContentRecord content_;
};

}  // namespace quillmore

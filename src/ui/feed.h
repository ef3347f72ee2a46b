// Messages for the player through the game's own message displays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillmore {

// Shows the text at once; the text is needed only during the call.
void ShowMessage(const char* text);

// A timed help text waiting to be shown: queued by the features during a pass, handed to the
// game early in the next one. A session holds one; a new session has nothing queued.
class TimedHelp {
 public:
  // Queues a copy of the text (at most 499 bytes) for the next RunDeferred.
  void Show(const char* text, std::int32_t displayTimeMs);
  // Hands a queued text to the game, once. Called early in every pass; a pass with nothing
  // queued costs one load.
  void RunDeferred() {
    if (queued_) HandOver();
  }

 private:
  static constexpr std::size_t kTextCapacity = 500;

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

  void HandOver();
  void Drop();

  // True from Show until the text is handed over.
  bool queued_ = false;
  std::int32_t displayTimeMs_ = 0;
  std::array<char, kTextCapacity> text_{};  // first byte nonzero while a text is pending
  DisplayRecord display_;
  ContentRecord content_;
};

}  // namespace quillmore

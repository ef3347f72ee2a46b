// One line of help or status text drawn in the current frame, in the fixed help-text style.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quillmore {

// Draws lines and keeps each line's markup for as long as the game may read it: the game reads
// a markup copy by address while it renders, after the call has returned. Each copy is kept in
// a ring and its storage reused once the ring comes round: callers draw at most a few lines per
// pass, so a copy stays readable for many frames and memory stays bounded. The process holds
// the one ring, so that a session reload does not free a copy the renderer still reads.
class HelpText {
 public:
  void Draw(const char* text, float x, float y, std::int32_t red, std::int32_t green,
            std::int32_t blue, std::int32_t alpha, bool layout, float scaleX, float scaleY,
            const char* fontFace);
  void Show(const char* text);
  void Show(std::int32_t number);

 private:
  static constexpr std::size_t kMarkupCopies = 64;

  std::string& TakeMarkupCopy();

  std::array<std::string, kMarkupCopies> copies_;
  std::size_t next_ = 0;
};

}  // namespace quillmore

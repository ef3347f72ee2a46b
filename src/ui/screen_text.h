// A text for the screen, filled from the texts in use into a fixed buffer: building it
// allocates nothing. Sentences added one after the other are joined by one space; the whole is
// cut at the timed help's 499 bytes, at a whole UTF-8 character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "ui/texts.h"

namespace quillmore {

inline constexpr std::size_t kScreenTextBytes = 499;

struct TextArg {
  Placeholder name;
  std::string_view value;
};

class ScreenText {
 public:
  // Adds the text with its placeholders filled; a placeholder without a value is left empty.
  ScreenText& Add(const Texts& texts, TextId id, std::initializer_list<TextArg> args = {});

  const char* c_str() const { return bytes_.data(); }
  std::string_view view() const { return {bytes_.data(), size_}; }
  bool empty() const { return size_ == 0; }

 private:
  void Append(std::string_view piece);

  std::array<char, kScreenTextBytes + 1> bytes_{};
  std::size_t size_ = 0;
  bool cut_ = false;  // nothing more is added once a text was cut
};

// A whole number written in place: "5", "-3".
class NumberText {
 public:
  explicit NumberText(std::int64_t value);
  std::string_view view() const { return {text_.data(), size_}; }

 private:
  std::array<char, 24> text_{};
  std::size_t size_ = 0;
};

// Calls found(name, start, length) for each "{name}" of the text, left to right, whatever the
// name; braces around anything but letters are plain text.
template <typename Found>
void ForEachPlaceholder(std::string_view text, Found&& found) {
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() &&
           ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z'))) {
      ++end;
    }
    if (end == open + 1 || end == text.size() || text[end] != '}') continue;
    found(text.substr(open + 1, end - open - 1), open, end + 1 - open);
  }
}

// The placeholder of that name; false for a name that is none.
bool FindPlaceholder(std::string_view name, Placeholder& placeholder);

}  // namespace quillmore

#include "ui/help_text.h"

#include "host/natives.h"
#include "ui/game_text.h"

namespace quillmore {
namespace {

// Room for the markup around any status line the plug-in draws, so that once each copy has
// been used, drawing allocates nothing however the lines' lengths change.
constexpr std::size_t kMarkupRoom = 160;

}  // namespace

std::string& HelpText::TakeMarkupCopy() {
  std::string& copy = copies_[next_];
  if (copy.capacity() < kMarkupRoom) copy.reserve(kMarkupRoom);
  next_ = (next_ + 1) % kMarkupCopies;
  return copy;
}

void HelpText::Draw(const char* text, float x, float y, std::int32_t red, std::int32_t green,
                    std::int32_t blue, std::int32_t alpha, bool layout, float scaleX, float scaleY,
                    const char* fontFace) {
  Invoke(natives::kTextColour, red, green, blue, alpha);
  Invoke(natives::kTextScale, scaleX, scaleY);
  Invoke(natives::kTextLayout, layout);
  std::string& markup = TakeMarkupCopy();
  markup.assign("<FONT FACE='");
  markup.append(fontFace);
  markup.append("' COLOR='#ffffff'>");
  markup.append(text);
  markup.append("</FONT>");
  const GameString literal = ComposeLiteralText(markup.c_str());
  const GameString coloured =
      Invoke<GameString>(natives::kComposeText, 42, "COLOR_STRING", 0, literal);
  Invoke(natives::kDrawText, coloured, x, y);
}

void HelpText::Show(const char* text) {
  Draw(text, 0.0f, 0.0f, 255, 255, 255, 255, false, 0.7f, 0.7f, "$title");
}

void HelpText::Show(std::int32_t number) {
  Show(std::to_string(number).c_str());
}

}  // namespace quillmore

#include "ui/help_text.h"

#include <array>
#include <string>

#include "host/natives.h"
#include "ui/game_text.h"

namespace quillmore {
namespace {

// The game reads a markup copy by address while it renders, after the call has returned. Each
// copy is kept in a ring and its storage reused once the ring comes round: callers draw at
// most a few lines per pass, so a copy stays readable for many frames and memory stays bounded.
constexpr std::size_t kMarkupCopies = 64;
std::array<std::string, kMarkupCopies> MarkupCopies;
std::size_t NextMarkupCopy = 0;

// Room for the markup around any status line the plug-in draws, so that once each copy has
// been used, drawing allocates nothing however the lines' lengths change.
constexpr std::size_t kMarkupRoom = 160;

std::string& TakeMarkupCopy() {
  std::string& copy = MarkupCopies[NextMarkupCopy];
  if (copy.capacity() < kMarkupRoom) copy.reserve(kMarkupRoom);
  NextMarkupCopy = (NextMarkupCopy + 1) % kMarkupCopies;
  return copy;
}

}  // namespace

void DrawScreenText(const char* text, float x, float y, std::int32_t red, std::int32_t green,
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

void ShowHelpText(const char* text) {
  DrawScreenText(text, 0.0f, 0.0f, 255, 255, 255, 255, false, 0.7f, 0.7f, "$title");
}

void ShowHelpText(std::int32_t number) {
  ShowHelpText(std::to_string(number).c_str());
}

}  // namespace quillmore

/*
 * Turns a catalogue template and its values into one line of display text in a fixed buffer, and
 * whole numbers into decimal text. Add walks the template from left to right and hands alternating
 * stretches of plain text and placeholder values to Append, the one place that writes into the
 * buffer. Append keeps the size, the terminating zero and the cut flag in step. Once that flag is
 * set, later pieces and later sentences are dropped, so the result stays an unbroken beginning of
 * the full text.
 */
#include "ui/screen_text.h"

#include <cstring>

#include "ui/utf8_cut.h"

namespace quillmore {
namespace {

// Searches in the caller's order, so the first of two arguments with the same name wins. Arguments
// the template does not mention are simply never asked for.
std::string_view ValueOf(Placeholder name, std::initializer_list<TextArg> args) {
  for (const TextArg& arg : args) {
    if (arg.name == name) return arg.value;
  }
  // Append skips an empty view, so a placeholder without a value vanishes and the text on both
  // sides closes up.
  return {};
}

}  // namespace

// The position in kPlaceholderNames doubles as the enumerator's value, so the two lists must keep
// the same order: "raise" is found at index 2, which is Placeholder::Raise. The comparison is
// exact, including upper and lower case. On false the output argument is left as it was.
bool FindPlaceholder(std::string_view name, Placeholder& placeholder) {
  for (std::size_t i = 0; i < kPlaceholderCount; ++i) {
    if (kPlaceholderNames[i] == name) {
      placeholder = static_cast<Placeholder>(i);
      return true;
    }
  }
  return false;
}

// Replaces placeholders in a single pass over the template. Values are copied as they are and not
// scanned again, so braces inside a value appear on screen as plain text. Returning the object
// lets calls be chained, one sentence per call.
ScreenText& ScreenText::Add(const Texts& texts, TextId id, std::initializer_list<TextArg> args) {
  const std::string_view text = texts.Template(id);
  // Leaving before the space is added keeps an empty text from putting a stray separator into the
  // line.
  if (text.empty() || cut_) return *this;
  if (size_ > 0) Append(" ");
  // Offset of the first template byte not yet copied. In "Stakes: x{multiplier}." the placeholder
  // starts at 9 and is 12 bytes long, so "Stakes: x" is copied, then the value, and done becomes
  // 21; the closing "." is left for the copy after the loop.
  std::size_t done = 0;
  ForEachPlaceholder(text, [&](std::string_view name, std::size_t start, std::size_t length) {
    Placeholder placeholder{};
    // An unknown name leaves done where it is, so its braces and letters are copied as plain text
    // along with the next stretch.
    if (!FindPlaceholder(name, placeholder)) return;
    Append(text.substr(done, start - done));
    Append(ValueOf(placeholder, args));
    done = start + length;
  });
  // Copies what follows the last known placeholder, or the whole template if it has none. When a
  // placeholder ends the text, done equals the size, which substr accepts and answers with an
  // empty view.
  Append(text.substr(done));
  return *this;
}

// Takes over as much of the piece as fits. The size never exceeds kScreenTextBytes, so the
// subtraction for the room left cannot wrap around. A piece that fits exactly is not a cut; the
// next piece that is not empty then finds no room and sets the flag.
void ScreenText::Append(std::string_view piece) {
  if (cut_ || piece.empty()) return;
  const std::size_t room = kScreenTextBytes - size_;
  std::size_t length = piece.size();
  if (length > room) {
    // The room is counted in bytes, and a character may need several, so the length is taken back
    // to a character boundary. It must not come out larger than room, or the copy below would run
    // past the buffer.
    length = WholeCharacterBytes(piece, room);
    // Without the flag, a later and shorter piece could still fit into the few bytes left and
    // would follow directly on the broken-off text.
    cut_ = true;
  }
  std::memcpy(bytes_.data() + size_, piece.data(), length);
  size_ += length;
  // The array has one byte more than kScreenTextBytes, so even at the full size of 499 the
  // terminator lands on its last element. c_str depends on it.
  bytes_[size_] = '\0';
}

// Collects the digits from the lowest upwards, then writes them out in reverse behind the sign.
// For -35 the digits are gathered as '5', '3' and the text becomes "-35".
NumberText::NumberText(std::int64_t value) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic is defined for the lowest 64-bit value too, whose magnitude,
  // 9223372036854775808, does not fit the signed type.
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // The largest magnitude has 19 digits, 20 characters with the sign, so 24 are enough here and in
  // text_.
  std::array<char, 24> digits{};
  std::size_t count = 0;
  // The body runs once before the test so that zero gives "0" and not an empty text.
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) text_[size_++] = '-';
  while (count > 0) text_[size_++] = digits[--count];
}

}  // namespace quillmore

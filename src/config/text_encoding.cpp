/*
 * Brings a file's bytes to UTF-8 in place. DecodeText picks the encoding from the first bytes and
 * any NUL; UTF-8 merely loses its mark, while UTF-16 goes through FromUtf16, which joins units
 * into characters for AppendUtf8 to write.
 */
#include "config/text_encoding.h"

#include <cstddef>

namespace quillmore {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The lead byte holds the length and the top bits, each further byte six more: 0x20AC becomes E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  const auto unitAt = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  };
  std::string text;
  // Most settings files are ASCII: one byte out for every two in.
  text.reserve(bytes.size() / 2);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = unitAt(i);
    // Both bytes of the second unit must exist before unitAt reads them, hence i + 3.
    if (IsHighSurrogate(unit) && i + 3 < bytes.size() && IsLowSurrogate(unitAt(i + 2))) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
      // Steps over the low half; the loop's own step covers the high one.
      i += 2;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(text, kReplacement);
    } else {
      AppendUtf8(text, unit);
    }
  }
  // With an odd byte count the loop stops on the last byte.
  if (i < bytes.size()) AppendUtf8(text, kReplacement);
  return text;
}

}  // namespace

TextEncoding DecodeText(std::string& bytes) {
  const TextEncoding encoding = EncodingOf(bytes);
  const std::size_t mark = MarkOf(encoding).size();
  if (IsUtf16(encoding)) {
    bytes = FromUtf16(std::string_view(bytes).substr(mark), IsBigEndian(encoding));
  } else {
    bytes.erase(0, mark);
  }
  return encoding;
}

}  // namespace quillmore

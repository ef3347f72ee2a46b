/*
 * Settles which encoding the texts file is in and returns it as UTF-8. DecodeTextsFile lets
 * DecodeText deal with marks and UTF-16 first; only what comes back as unmarked UTF-8 is tested by
 * IsValidUtf8, and bytes that fail go through FromWindows1252.
 */
#include "config/texts_file_encoding.h"

#include <cstdint>

#include "config/text_encoding.h"

namespace quillmore {
namespace {

// 0x80 to 0x9F, where Windows-1252 differs from Latin-1; 0 where it defines nothing.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

// Three bytes are enough, as no char16_t lies above 0xFFFF.
void AppendBmp(std::string& out, char16_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // C0 and C1 could only begin overlong forms of ASCII, and 80 to BF never begin a character.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      lowest = 0x10000;
    } else {
      return false;
    }
    // Checked before the loop below reads the following bytes.
    if (bytes.size() - i < length) return false;
    // Keeps the lead byte's payload: the mask is 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    std::uint32_t code = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if (!IsContinuation(next)) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 decodes to 0, below 0x800, and F4 90
    // 80 80 to 0x110000.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char16_t code = byte;
    // Outside this range the byte is its own code point: E9 is U+00E9, written as C3 A9, while 80
    // goes through the table to U+20AC.
    if (byte >= 0x80 && byte <= 0x9F) {
      code = kHighControls[byte - 0x80];
      if (code == 0) code = 0xFFFD;
    }
    AppendBmp(text, code);
  }
  return text;
}

std::string DecodeTextsFile(std::string bytes) {
  const TextEncoding encoding = DecodeText(bytes);
  // A lone E9 before an ASCII letter fails the test, because E9 calls for two continuation bytes.
  if (encoding != TextEncoding::Utf8 || IsValidUtf8(bytes)) return bytes;
  return FromWindows1252(bytes);
}

}  // namespace quillmore

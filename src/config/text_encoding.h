// The encodings Windows editors save a text file in: UTF-8 with or without a byte-order mark,
// and UTF-16 (Notepad's "Unicode", PowerShell's '>') in either byte order, with a mark or, from
// some tools, without one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillmore {

enum class TextEncoding : std::uint8_t {
  Utf8,               // no mark: taken as UTF-8 (plain ASCII included)
  Utf8WithMark,       // EF BB BF
  Utf16LittleEndian,  // FF FE
  Utf16BigEndian,     // FE FF
  // No mark, but NUL bytes, which no settings text holds as UTF-8: the high bytes of ASCII in
  // UTF-16. The first NUL at an odd offset is the second byte of a unit, so little endian.
  Utf16LittleEndianNoMark,
  Utf16BigEndianNoMark,
};

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// The encoding a file's first bytes say it is in.
constexpr TextEncoding EncodingOf(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return TextEncoding::Utf8WithMark;
  if (bytes.starts_with(kUtf16LittleEndianMark)) return TextEncoding::Utf16LittleEndian;
  if (bytes.starts_with(kUtf16BigEndianMark)) return TextEncoding::Utf16BigEndian;
  const std::size_t nul = bytes.find('\0');
  if (nul == std::string_view::npos) return TextEncoding::Utf8;
  return nul % 2 == 1 ? TextEncoding::Utf16LittleEndianNoMark : TextEncoding::Utf16BigEndianNoMark;
}

// The bytes that open a file in the encoding; empty for plain UTF-8.
constexpr std::string_view MarkOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8WithMark:
      return kUtf8Mark;
    case TextEncoding::Utf16LittleEndian:
      return kUtf16LittleEndianMark;
    case TextEncoding::Utf16BigEndian:
      return kUtf16BigEndianMark;
    case TextEncoding::Utf8:
    case TextEncoding::Utf16LittleEndianNoMark:
    case TextEncoding::Utf16BigEndianNoMark:
      break;
  }
  return {};
}

constexpr bool IsUtf16(TextEncoding encoding) {
  return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian ||
         encoding == TextEncoding::Utf16LittleEndianNoMark ||
         encoding == TextEncoding::Utf16BigEndianNoMark;
}

constexpr bool IsBigEndian(TextEncoding encoding) {
  return encoding == TextEncoding::Utf16BigEndian || encoding == TextEncoding::Utf16BigEndianNoMark;
}

// Turns a file's bytes into its text in UTF-8, without the mark, in place, and says which
// encoding the bytes were in, so that a writer can save the file back the same way. A UTF-16
// unit that is no character (a lone surrogate, an odd last byte) becomes U+FFFD.
TextEncoding DecodeText(std::string& bytes);

}  // namespace quillmore

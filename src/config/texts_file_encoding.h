// Quillmore-texts.ini holds texts in the players' own languages, and Notepad on a Western
// Windows saves it as "ANSI" (Windows-1252) unless told otherwise; those bytes are no UTF-8, and
// the game would draw them as garbage.
#pragma once

#include <string>
#include <string_view>

namespace quillmore {

// True when the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing past
// U+10FFFF, no sequence broken off.
bool IsValidUtf8(std::string_view bytes);

// Windows-1252 into UTF-8; the five bytes it leaves undefined become U+FFFD.
std::string FromWindows1252(std::string_view bytes);

// The file's text in UTF-8, without a byte-order mark: a mark decides the encoding; without
// one, NUL bytes mean UTF-16 (config/text_encoding.h), valid UTF-8 is UTF-8, anything else
// Windows-1252.
std::string DecodeTextsFile(std::string bytes);

}  // namespace quillmore

// One reader per kind of setting value. Each reads a value's text without throwing or
// allocating and says how well it read; the settings table (config/setting_table.h) decides
// what a value that does not read counts as.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillmore {

enum class Verdict : std::uint8_t {
  Read,          // the text is a value of its kind
  ReadWithRest,  // a number followed by more than a decimal part and white space: the number
                 // counts, and the rest is named once per reading
  Unreadable,    // no value of its kind
};

struct Reading {
  std::int32_t value = 0;
  Verdict verdict = Verdict::Read;
};

// Base 10 as the C library reads it: leading white space, a sign, digits; "10.0" and "2.5 "
// read plainly as 10 and 2, "0x10" as 0 with a rest. The empty text is -1. No digit, or a
// number outside 32 bits, is unreadable.
Reading ReadWholeNumber(std::string_view text);

// A whole number as above, on unless it is 0 or -1 (the empty text is -1, so off); otherwise
// true, yes or on (1) and false, no or off (0), in any letter case, white space around them
// allowed.
Reading ReadFlag(std::string_view text);

// Whole dollars, 0 or more, read as ReadWholeNumber reads a number, after a leading '$'
// ("$500"). The empty text is 0; below 0 is unreadable.
Reading ReadDollars(std::string_view text);

// A key name of config/key_names.h ("PageUp", "Ctrl+K", "None"), packed: the key code in the
// low byte, the modifiers in the next. None is 0.
Reading ReadKeyName(std::string_view text);

// A button name of config/button_names.h ("A", "RightThumb+DpadUp", "None"), packed as
// PackButtonBinding packs it. None is 0.
Reading ReadButtonName(std::string_view text);

// "auto" (kGameLanguage) or a code of config/language_codes.h ("de", "zh-TW"), in any letter
// case, white space around it allowed: the language's number.
Reading ReadLanguage(std::string_view text);

inline bool IsOn(std::int32_t flag) {
  return flag != 0 && flag != -1;
}

}  // namespace quillmore

// The one reading of a setting's text as a whole number, shared by the store's readers and the
// values converted once per reading of the file, so both fail alike.
#pragma once

#include <cstdint>
#include <string>

namespace quillmore {

enum class NumberFailure : std::uint8_t { None, NotANumber, OutOfRange };

struct SettingNumber {
  std::int32_t value = -1;
  NumberFailure failure = NumberFailure::None;
};

// Base-10 as strtol reads it: leading white space, a sign, digits; the rest is ignored, so
// "10.0" is 10. The text must not be empty.
SettingNumber ParseSettingNumber(const std::string& text);

// std::invalid_argument("invalid stoi argument") or std::out_of_range("stoi argument out of
// range"), the messages players see in the log.
[[noreturn]] void ThrowNumberFailure(NumberFailure failure);

}  // namespace quillmore

/*
 * Formats money, hexadecimal numbers and JSON strings by hand, independent of locale and stream
 * state.
 */
#include "app/report/format.h"

namespace sim::app {
namespace {

std::string Hex(std::uint64_t value, int digits) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text = "0x";
  // Starts at the highest digit: 8 digits begin with a shift of 28, and higher bits are left out.
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
    text += kDigits[(value >> shift) & 0xF];
  return text;
}

}  // namespace

std::string Dollars(std::int64_t cents) {
  // Adding 1 before negating keeps the smallest 64-bit value from overflowing; -5 becomes 4 + 1 =
  // 5 and prints as "-$0.05".
  const std::uint64_t magnitude =
      cents < 0 ? static_cast<std::uint64_t>(-(cents + 1)) + 1 : static_cast<std::uint64_t>(cents);
  const std::uint64_t part = magnitude % 100;
  return std::string(cents < 0 ? "-$" : "$") + std::to_string(magnitude / 100) + "." +
         (part < 10 ? "0" : "") + std::to_string(part);
}

std::string SignedDollars(std::int64_t cents) {
  // A negative amount gets its sign from Dollars, and zero has none.
  std::string text = cents > 0 ? "+" : "";
  return text.append(Dollars(cents));
}

std::string Hex64(std::uint64_t value) {
  return Hex(value, 16);
}

std::string Hex32(std::uint32_t value) {
  return Hex(value, 8);
}

std::string JsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      quoted += "\\u00";
      quoted += "0123456789abcdef"[byte >> 4];
      quoted += "0123456789abcdef"[byte & 0xF];
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace sim::app

// Small text forms shared by the timeline, the trace and the error lines.
#pragma once

#include <cstdint>
#include <string>

namespace sim::app {

// Whole cents as a player reads them: "$12.34", "-$0.05".
std::string Dollars(std::int64_t cents);
// Signed, for changes: "+$45.00", "-$45.00", "$0.00".
std::string SignedDollars(std::int64_t cents);
// "0x" and 16 upper-case hexadecimal digits; the same in every C library.
std::string Hex64(std::uint64_t value);
// "0x" and 8 upper-case hexadecimal digits.
std::string Hex32(std::uint32_t value);
// The text in JSON string quotes.
std::string JsonString(const std::string& text);

}  // namespace sim::app

// Amounts of money are signed 32-bit whole cents, as the game reports them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillmore {

using Cents = std::int32_t;

// The dollars as players read them in the log: cents times 0.01 in single precision, "%f".
std::string MoneyText(std::int64_t cents);
// The same dollars, for a "%f" of a text built without allocating.
double MoneyDollars(std::int64_t cents);

// Dollars with two decimals and a '-' when negative ("-35.50"), the same in every locale: the
// form of the history file, which spreadsheets read as numbers.
std::string DecimalDollars(std::int64_t cents);
// Reads that form back, with 0, 1 or 2 decimals ("35", "35.5"), as a spreadsheet that saved the
// file writes them; false for any other text, or for more than 15 digits of dollars.
bool ParseDecimalDollars(std::string_view text, std::int64_t& cents);
// "+$120.00", "-$35.50", "+$0.00": a result as players read it.
std::string SignedDollarText(std::int64_t cents);

// Those texts written in place, for texts on screen that are built without allocating.
class DollarText {
 public:
  static DollarText Decimal(std::int64_t cents);  // "-35.50"
  static DollarText Plain(std::int64_t cents);    // "$500.00", as the loss limit's texts write it
  static DollarText Signed(std::int64_t cents);   // "+$120.00", "-$35.50"
  std::string_view view() const { return {text_.data(), size_}; }

 private:
  DollarText(const char* front, std::int64_t cents, bool sign);

  std::array<char, 40> text_{};
  std::size_t size_ = 0;
};

// Products and differences of amounts saturate to the 32-bit bounds instead of wrapping, so a
// scaled amount never changes sign.
Cents SaturatingMultiply(std::int32_t factor, Cents amount);
Cents SaturatingSubtract(Cents minuend, Cents subtrahend);
// A 64-bit amount brought into the 32-bit bounds.
Cents SaturatingSum(std::int64_t value);

}  // namespace quillmore

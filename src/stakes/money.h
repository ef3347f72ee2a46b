// Amounts of money are signed 32-bit whole cents, as the game reports them.
#pragma once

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

// Products and differences of amounts saturate to the 32-bit bounds instead of wrapping, so a
// scaled amount never changes sign.
Cents SaturatingMultiply(std::int32_t factor, Cents amount);
Cents SaturatingSubtract(Cents minuend, Cents subtrahend);
// A 64-bit amount brought into the 32-bit bounds.
Cents SaturatingSum(std::int64_t value);

}  // namespace quillmore

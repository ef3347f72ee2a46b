// Amounts of money are signed 32-bit whole cents, as the game reports them.
#pragma once

#include <cstdint>
#include <string>

namespace quillmore {

using Cents = std::int32_t;

// The dollars as players read them in the log: cents times 0.01 in single precision, "%f".
std::string MoneyText(Cents cents);
// The same dollars, for a "%f" of a text built without allocating.
double MoneyDollars(Cents cents);

// Products and differences of amounts saturate to the 32-bit bounds instead of wrapping, so a
// scaled amount never changes sign.
Cents SaturatingMultiply(std::int32_t factor, Cents amount);
Cents SaturatingSubtract(Cents minuend, Cents subtrahend);
Cents SaturatingAdd(Cents first, Cents second);

}  // namespace quillmore

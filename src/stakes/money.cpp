/*
 * Converts amounts in cents to text and back and brings 64-bit results into the 32-bit range.
 * DollarText does the formatting in its own buffer, and the string functions copy its view.
 * MoneyText goes through floating point instead, so its digits can differ from the exact forms.
 */
#include "stakes/money.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace quillmore {
Cents SaturatingSum(std::int64_t value) {
  return static_cast<Cents>(std::clamp<std::int64_t>(value, std::numeric_limits<Cents>::min(),
                                                     std::numeric_limits<Cents>::max()));
}

double MoneyDollars(std::int64_t cents) {
  // The product is rounded in single precision and only then widened, so large amounts lose cents;
  // computing in double could change the text.
  return static_cast<double>(static_cast<float>(cents) * 0.01f);
}

std::string MoneyText(std::int64_t cents) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", MoneyDollars(cents));
  return text;
}

DollarText::DollarText(const char* front, std::int64_t cents, bool sign) {
  // Built from whole numbers: a "%.2f" would follow the machine's locale in its decimal point.
  const std::uint64_t magnitude =
      cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  // The signed form puts the sign before the dollar sign; the others keep the minus of the
  // decimal form after whatever comes in front.
  const char* head = sign ? (cents < 0 ? "-$" : "+$") : front;
  // For -3550 the signed form gives "-$35.50" and the plain form "$-35.50".
  const char* minus = !sign && cents < 0 ? "-" : "";
  // The longest text, two characters in front, 17 digits, a point and two decimals, fits the
  // buffer with room to spare.
  const int written = std::snprintf(text_.data(), text_.size(), "%s%s%llu.%02llu", head, minus,
                                    static_cast<unsigned long long>(magnitude / 100),
                                    static_cast<unsigned long long>(magnitude % 100));
  size_ = written > 0 ? static_cast<std::size_t>(written) : 0;
}

DollarText DollarText::Decimal(std::int64_t cents) {
  return DollarText("", cents, false);
}

DollarText DollarText::Signed(std::int64_t cents) {
  return DollarText("$", cents, true);
}

DollarText DollarText::Plain(std::int64_t cents) {
  return DollarText("$", cents, false);
}

std::string DecimalDollars(std::int64_t cents) {
  return std::string(DollarText::Decimal(cents).view());
}

bool ParseDecimalDollars(std::string_view text, std::int64_t& cents) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t point = std::min(text.find('.'), text.size());
  // "5." and ".5" are no spreadsheet's; a point must have digits on both sides.
  const std::size_t decimals = point < text.size() ? text.size() - point - 1 : 0;
  // Empty text ends here too, as its point is 0. Fifteen digits of dollars and two decimals make
  // 17 digits, so value cannot overflow below.
  if (point == 0 || point > 15 || (point < text.size() && decimals == 0) || decimals > 2) {
    return false;
  }
  std::int64_t value = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == point) continue;
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  // Missing decimals count as zeros: "-35.5" reads as 355, is multiplied once to 3550 and is
  // stored as -3550. On failure cents keeps its old value.
  for (std::size_t i = decimals; i < 2; ++i) value *= 10;
  cents = negative ? -value : value;
  return true;
}

std::string SignedDollarText(std::int64_t cents) {
  return std::string(DollarText::Signed(cents).view());
}

Cents SaturatingMultiply(std::int32_t factor, Cents amount) {
  // One factor is widened first, so the product is exact in 64 bits before it is clamped.
  return SaturatingSum(std::int64_t{factor} * amount);
}

Cents SaturatingSubtract(Cents minuend, Cents subtrahend) {
  return SaturatingSum(std::int64_t{minuend} - subtrahend);
}

}  // namespace quillmore

#include "stakes/money.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace quillmore {
namespace {

Cents Saturate(std::int64_t value) {
  return static_cast<Cents>(std::clamp<std::int64_t>(value, std::numeric_limits<Cents>::min(),
                                                     std::numeric_limits<Cents>::max()));
}

}  // namespace

double MoneyDollars(Cents cents) {
  return static_cast<double>(static_cast<float>(cents) * 0.01f);
}

std::string MoneyText(Cents cents) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", MoneyDollars(cents));
  return text;
}

Cents SaturatingMultiply(std::int32_t factor, Cents amount) {
  return Saturate(std::int64_t{factor} * amount);
}

Cents SaturatingSubtract(Cents minuend, Cents subtrahend) {
  return Saturate(std::int64_t{minuend} - subtrahend);
}

Cents SaturatingAdd(Cents first, Cents second) {
  return Saturate(std::int64_t{first} + second);
}

}  // namespace quillmore

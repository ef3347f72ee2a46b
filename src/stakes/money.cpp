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

std::string MoneyText(Cents cents) {
  const float dollars = static_cast<float>(cents) * 0.01f;
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(dollars));
  return text;
}

Cents SaturatingMultiply(std::int32_t factor, Cents amount) {
  return Saturate(std::int64_t{factor} * amount);
}

Cents SaturatingSubtract(Cents minuend, Cents subtrahend) {
  return Saturate(std::int64_t{minuend} - subtrahend);
}

}  // namespace quillmore

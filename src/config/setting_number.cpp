/*
 * Turns a setting's text into a 32-bit number or a recorded failure, and raises the matching
 * exception only when a caller asks for it.
 */
#include "config/setting_number.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace quillmore {

SettingNumber ParseSettingNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so a leftover ERANGE would reject a good
  // number.
  errno = 0;
  const long long value = std::strtoll(begin, &end, 10);
  if (end == begin) return {-1, NumberFailure::NotANumber};
  if (errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return {-1, NumberFailure::OutOfRange};
  }
  return {static_cast<std::int32_t>(value), NumberFailure::None};
}

void ThrowNumberFailure(NumberFailure failure) {
  if (failure == NumberFailure::OutOfRange) throw std::out_of_range("stoi argument out of range");
  throw std::invalid_argument("invalid stoi argument");
}

}  // namespace quillmore

// The simulated clock's local time broken down as Windows' GetLocalTime gives it.
#pragma once

#include <cstdint>

#include "host/platform.h"

namespace sim {

// ms: milliseconds from 1970-01-01 00:00:00 (proleptic Gregorian calendar, no zone).
SYSTEMTIME LocalTimeParts(std::int64_t ms);

}  // namespace sim

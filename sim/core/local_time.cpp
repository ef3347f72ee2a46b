/*
 * Turns a count of milliseconds since 1970 into calendar and clock fields by integer arithmetic
 * alone, so the same count gives the same parts on any machine.
 */
#include "core/local_time.h"

namespace sim {

// Days to a civil date: Howard Hinnant's algorithm, exact for any day of the int64 range used.
SYSTEMTIME LocalTimeParts(std::int64_t ms) {
  const std::int64_t msPerDay = 86400000;
  std::int64_t days = ms / msPerDay;
  std::int64_t inDay = ms % msPerDay;
  // Division truncates towards zero, so times before 1970 need a step back: -1 ms gives day 0 and
  // remainder -1, which become day -1 and 23:59:59.999.
  if (inDay < 0) {
    inDay += msPerDay;
    --days;
  }
  // Day 0 moves to 0000-03-01, as a year that starts in March has its leap day last.
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const std::int64_t month = shifted < 10 ? shifted + 3 : shifted - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  SYSTEMTIME parts{};
  parts.wYear = static_cast<WORD>(year);
  parts.wMonth = static_cast<WORD>(month);
  // days % 7 can be as low as -6, so 11 is added rather than 4: day -1 gives 10 % 7 = 3, a
  // Wednesday.
  parts.wDayOfWeek = static_cast<WORD>((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday
  parts.wDay = static_cast<WORD>(day);
  parts.wHour = static_cast<WORD>(inDay / 3600000);
  parts.wMinute = static_cast<WORD>(inDay / 60000 % 60);
  parts.wSecond = static_cast<WORD>(inDay / 1000 % 60);
  parts.wMilliseconds = static_cast<WORD>(inDay % 1000);
  return parts;
}

}  // namespace sim

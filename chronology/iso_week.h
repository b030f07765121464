// The ISO 8601 week of a day: weeks from Monday, week 1 the one that holds the year's first
// Thursday, reckoned on the day's proleptic Gregorian date whatever calendar is in force.
// Days are the JulianDay of their midnight; years are astronomical.
#pragma once

#include <cstdint>

#include "calendar_math/calendar_math.h"

namespace chronology {

struct IsoWeek {
  std::int16_t year = 0;  // the week's year, the Gregorian year of its Thursday
  std::int16_t week = 0;  // 1 to 53
  bool operator==(const IsoWeek&) const = default;
};

// The ISO week of the day that contains jd (-0.5 to 2817151.5: 4714 BC to AD 3001).
IsoWeek IsoWeekOf(calendar_math::JulianDay jd);

}  // namespace chronology

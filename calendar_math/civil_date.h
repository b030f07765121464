// Dates as numbers: a civil date (day, month 1-12, astronomical year, each signed 16-bit) and the
// JulianDay of the midnight that begins it (n + 0.5), under a reform given as the JulianDay of
// the first Gregorian day (calendar_math.h). Text is made only where a date is shown.
#pragma once

#include <cstdint>

#include "calendar_math/calendar_math.h"

namespace calendar_math {

// A civil date: day 1-31, month 1-12, astronomical year (0 is 1 BC), in whichever calendar the
// reform puts it.
struct CivilDate {
  std::int16_t day = 0;
  std::int16_t month = 0;
  std::int16_t year = 0;
  bool operator==(const CivilDate&) const = default;
};

// True when the day that contains jd is counted in the Gregorian calendar: its midnight is at
// or after the reform's day (the day that contains the reform when it is not a midnight).
// Always false for kJulianEverywhere and NaN, always true for kGregorianEverywhere.
bool IsGregorianDay(JulianDay jd, JulianDay reform = kDefaultReform);

// The civil date of the day that contains jd, Gregorian from the reform's day on: the numbers
// of JulianDayToDate's text, for the days of 16-bit years (the fraction of a jd that is not a
// midnight is dropped). Outside them the values wrap as that text's do.
CivilDate CivilDateOf(JulianDay jd, JulianDay reform = kDefaultReform);

// The JulianDay of the midnight that begins the date: DateToJulianDay of its three numbers.
JulianDay JulianDayOf(const CivilDate& date, JulianDay reform = kDefaultReform);

// The weekday of the day that contains jd, 0 (Sunday) to 6 (Saturday), for any jd of 32-bit
// day numbers (1 January 4713 BC, day 0, was a Monday).
int WeekdayOf(JulianDay jd);

}  // namespace calendar_math

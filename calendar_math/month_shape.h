// The shape of a month under a reform, as both the screen's grid and the printed calendar set
// it: its first day that exists, how many days it has, the weekday of its first day and the
// JulianDay of the day before it; the week rows of a seven-column grid, each cell the day of
// the month that stands in it; and the two days on either side of the span a reform drops.
// Months count from 1, years are astronomical, weekdays and columns count from 0.
#pragma once

#include <array>
#include <cstdint>

#include "calendar_math/calendar_math.h"
#include "calendar_math/civil_date.h"

namespace calendar_math {

// The weekday of a grid's first column.
enum class WeekStart { kSunday, kMonday };

struct MonthShape {
  std::int16_t firstDay = 1;        // FirstDayOfMonth: 1, or where a reform's drop ends
  std::int16_t dayCount = 0;        // DaysInMonth
  std::int16_t weekdayOfFirst = 0;  // FirstWeekday: 0 Sunday - 6 Saturday
  JulianDay dayBeforeFirst = 0.0;   // the JulianDay of firstDay minus 1.0
};

// The shape of month 1-12 of year under reform, from the Parts' own functions.
MonthShape MonthShapeOf(std::int16_t month, std::int16_t year, JulianDay reform = kDefaultReform);

// The six week rows of seven cells (column 0 the week's first day): the day of the month in
// each cell, 0 where none stands.
using WeekDays = std::array<std::array<std::int16_t, 7>, 6>;

// The week rows of the month whose first day falls on weekdayOfFirst (0 Sunday - 6 Saturday;
// any other value starts it in the first column), dayCount days long, dayBeforeFirst the day
// before its first: the d-th day's number is its date under reform. dayCount 0 gives no days.
WeekDays MonthWeekDays(std::int16_t weekdayOfFirst, std::int16_t dayCount, JulianDay dayBeforeFirst,
                       JulianDay reform = kDefaultReform, WeekStart start = WeekStart::kSunday);

// The days on either side of a reform's change: the last Julian day and the first Gregorian one
// (the day that contains the reform); the days between them, counted in either calendar, are
// the ones the reform drops (5-14 October 1582 under the default). For a finite reform.
struct ReformChange {
  CivilDate lastJulian;
  CivilDate firstGregorian;
};
ReformChange ReformChangeOf(JulianDay reform);

}  // namespace calendar_math

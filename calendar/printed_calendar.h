// The calendar printed as text for the standard output: a month as the screen shows it (its
// title line and the grid, without the week rows that stay empty), and a whole year, its months
// two by two under the year and with its Easter Sunday. Years are astronomical (1 BC = 0),
// months count from 1; every line ends with "\n" and none is wider than 80 columns.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/month_grid.h"
#include "calendar_math/calendar_math.h"

namespace calendar {

// How the calendar is printed: the grid's lines in UTF-8 box drawing or in ASCII ("+-|"), the
// weekday the weeks begin with, and the reform (the JulianDay of the first Gregorian day).
struct PrintStyle {
  bool utf8 = true;
  WeekStart weekStart = WeekStart::kSunday;
  calendar_math::JulianDay reform = calendar_math::kDefaultReform;
};

// The days of a month as the grid sets them: the weekday (0 Sunday) of its first day (its 1st,
// or the first day the reform leaves it), how many days it has, and the JulianDay of the day
// before its first.
struct MonthShape {
  std::int16_t weekdayOfFirst = 0;
  std::int16_t dayCount = 0;
  calendar_math::JulianDay dayBeforeFirst = 0.0;
};
// The shape of month 1-12 of a year of the range under reform.
MonthShape ShapeOf(std::int16_t month, std::int16_t year, calendar_math::JulianDay reform);

// Month 1-12 of a year of the range (-4712 to 3000): the title line (the month's name and the
// year with its era, where the screen puts them over the grid) and the grid.
std::string PrintedMonth(std::int16_t month, std::int16_t year, const PrintStyle& style);
// The year (-4712 to 3000): its number and era as a heading, the twelve months two side by
// side, each under its name, and from AD 326 on the line "Pasqua: domenica 31 marzo": Easter
// Sunday by the rule of the calendar in force on the year's 21 March (the Julian rule while
// the Julian calendar still holds then), given as a date of the calendar in force on it.
std::string PrintedYear(std::int16_t year, const PrintStyle& style);

}  // namespace calendar

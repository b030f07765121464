// The calendar printed as text for the standard output: a month as the screen shows it (its
// title line and the grid, without the week rows that stay empty), three months side by side,
// and a whole year, its months compact three by three under the year and with its Easter Sunday.
// Years are astronomical (1 BC = 0), months count from 1; every line ends with "\n" and none is
// wider than 80 columns.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"

namespace printed_calendar {

// How the calendar is printed: the grid's lines in UTF-8 box drawing or in ASCII ("+-|"), the
// weekday the weeks begin with, the reform (the JulianDay of the first Gregorian day), the ISO
// week beside each week row, and the day to mark with the bytes that mark it.
struct PrintStyle {
  bool utf8 = true;
  calendar_math::WeekStart weekStart = calendar_math::WeekStart::kSunday;
  calendar_math::JulianDay reform = calendar_math::kDefaultReform;
  bool weekNumbers = false;  // the rows' ISO weeks before them (weekStart should be kMonday)
  calendar_math::JulianDay today = std::numeric_limits<double>::quiet_NaN();  // NaN: no mark
  std::string markOn{};   // sent before today's number (the terminal's reverse video), or ""
  std::string markOff{};  // sent after it (the end of every attribute), or ""
};

// Month 1-12 of a year of the range (-4712 to 3000): the title line (the month's name and the
// year with its era, where the screen puts them over the grid) and the grid.
std::string PrintedMonth(std::int16_t month, std::int16_t year, const PrintStyle& style);
// The year (-4712 to 3000): its number and era as a heading, the twelve months compact three
// side by side, each under its name, and from AD 326 on the line "Pasqua: domenica 31 marzo":
// Easter Sunday by the rule of the calendar in force on the year's 21 March (the Julian rule while
// the Julian calendar still holds then), given as a date of the calendar in force on it.
std::string PrintedYear(std::int16_t year, const PrintStyle& style);
// Month 1-12 of a year of the range between the month before and the month after, compact and
// side by side, each under its name and year; a month outside the range is left out.
std::string PrintedThreeMonths(std::int16_t month, std::int16_t year, const PrintStyle& style);

}  // namespace printed_calendar

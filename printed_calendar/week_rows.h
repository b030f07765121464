// The week rows of a printed month, boxed or compact: the day of the month in each of the seven
// cells, the JulianDay of each day (its midnight, n + 0.5), and the row's ISO week. Only rows
// that hold a day are given; months count from 1, years are astronomical.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"
#include "printed_calendar/printed_calendar.h"

namespace printed_calendar {

struct WeekRow {
  std::array<std::int16_t, 7> days{};                // 0 for an empty cell
  std::array<calendar_math::JulianDay, 7> dayJds{};  // a day's JulianDay; 0.0 for an empty cell
  std::int16_t isoWeek = 0;                          // the ISO week of the row's days (1-53)
};

// The rows of month 1-12 of a year of the range under reform, the weeks from start.
std::vector<WeekRow> WeekRowsOf(std::int16_t month, std::int16_t year,
                                calendar_math::JulianDay reform, calendar_math::WeekStart start);

// The two columns of a cell's day, right-aligned ("15", " 4", blanks for none), between
// style's mark bytes when the day is style.today.
std::string DayColumns(const WeekRow& row, std::size_t cell, const PrintStyle& style);

// The two columns of an ISO week, right-aligned (" 1", "53").
std::string WeekColumns(std::int16_t week);

}  // namespace printed_calendar

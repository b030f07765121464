// One day printed for the standard output: its weekday and date, the calendar in force, its
// Julian day number, its day of the year and the same day in the other calendar. Years are
// astronomical (1 BC = 0), months count from 1; every line ends with "\n".
#pragma once

#include <cstdint>
#include <string>

#include "printed_calendar/printed_calendar.h"

namespace printed_calendar {

// The day (a date of the range that exists under style.reform) as five lines, such as
// "giovedì 4 ottobre 1582 d.C." and "14 ottobre 1582 nel calendario gregoriano".
std::string PrintedDay(std::int16_t day, std::int16_t month, std::int16_t year,
                       const PrintStyle& style);

}  // namespace printed_calendar

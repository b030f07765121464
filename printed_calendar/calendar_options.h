// What the command line and the environment choose for a run of the calendar: the calendar
// reform, as the JulianDay of the first Gregorian day, whether weeks begin on Monday, the
// printed ISO weeks, and the bytes with which the terminal on standard output marks today.
#pragma once

#include <string>

#include "calendar_math/calendar_math.h"

namespace printed_calendar {

struct CalendarOptions {
  calendar_math::JulianDay reform = calendar_math::kDefaultReform;  // 15 October 1582
  bool mondayFirst = false;  // weeks from Monday instead of Sunday
  bool weekNumbers = false;  // printed: the ISO week beside each week row, weeks from Monday
  std::string markOn{};      // the terminal's reverse video, "" in a pipe or without it
  std::string markOff{};     // the terminal's end of every attribute, "" likewise
};

}  // namespace printed_calendar

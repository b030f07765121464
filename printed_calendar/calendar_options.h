// What the command line and the environment choose for a run of the calendar: the calendar
// reform, as the JulianDay of the first Gregorian day, and whether weeks begin on Monday.
#pragma once

#include "calendar_math/calendar_math.h"

namespace printed_calendar {

struct CalendarOptions {
  calendar_math::JulianDay reform = calendar_math::kDefaultReform;  // 15 October 1582
  bool mondayFirst = false;  // weeks from Monday instead of Sunday
};

}  // namespace printed_calendar

// What a run of the calendar screen is given to show: the calendar reform, as the JulianDay of
// the first Gregorian day, and the weekday the grid's weeks begin with.
#pragma once

#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"

namespace calendar {

struct ScreenOptions {
  calendar_math::JulianDay reform = calendar_math::kDefaultReform;  // 15 October 1582
  calendar_math::WeekStart weekStart = calendar_math::WeekStart::kSunday;
};

}  // namespace calendar

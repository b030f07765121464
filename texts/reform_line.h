// The line that names the calendar reform in force, shown on the screen's third row: the last
// Julian day and the first Gregorian one, or the one calendar of the whole range. A reform is
// the JulianDay of the first Gregorian day (calendar_math.h).
#pragma once

#include <string>

#include "calendar_math/calendar_math.h"

namespace texts {

// The line for the reform, in plain ASCII: "Giuliano fino al 4 ottobre 1582 e gregoriano dal
// 15." (the second date names its month and year only where they change), or a line of its
// own when the range has one calendar throughout.
std::string ReformLine(calendar_math::JulianDay reform);

}  // namespace texts

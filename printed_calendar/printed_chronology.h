// What the printed day and year tell of a date as old documents write it: for a day its ISO
// week, Roman date, indictions, year in each style, movable feast, dominical letter and golden
// number; for a year its Easter, movable feasts, Orthodox Easter, letters, golden number and
// indiction. Days are the JulianDay of their midnight, years astronomical; each line ends "\n".
#pragma once

#include <cstdint>
#include <string>

#include "calendar_math/calendar_math.h"

namespace printed_calendar {

// The lines that follow a printed day's own (a day of the range under reform): "Settimana
// ISO: 2021-W01", "Data romana: a.d. VIII Kal. Feb.", the indictions from AD 312 on, one
// "Stile S: Y" line per style, "Festa mobile: ..." on a feast, the letters and golden number.
std::string ChronologyOfDay(calendar_math::JulianDay jd, calendar_math::JulianDay reform);

// The lines under a printed year's grids: from AD 326 the Easter line ("Pasqua: domenica 31
// marzo", by the rule in force), the other movable feasts of the year in its order, and the
// Orthodox Easter where it differs; then the dominical letters, the golden number, and the
// year's indiction as the romana counts it, from AD 313.
std::string ChronologyOfYear(std::int16_t year, calendar_math::JulianDay reform);

}  // namespace printed_calendar

// The reform's line from the two days on either side of the change, read back as numbers from
// their JulianDays.
#include "texts/reform_line.h"

#include <cmath>

#include "texts/date_words.h"

namespace texts {
namespace {

// The range's two ends: before the first there is only the Gregorian calendar, after the last
// only the Julian one.
constexpr CivilDate kFirstDayOfRange = {1, 1, -4712};
constexpr CivilDate kLastDayOfRange = {31, 12, 3000};

constexpr std::string_view kJulianLine = "Calendario giuliano in tutto l'intervallo.";
constexpr std::string_view kGregorianLine =
    "Calendario gregoriano prolettico in tutto l'intervallo.";

}  // namespace

std::string ReformLine(calendar_math::JulianDay reform) {
  // The first Gregorian day's midnight; NaN, like a reform past the range, is Julian throughout.
  const calendar_math::JulianDay first = std::floor(reform + 0.5) - 0.5;
  if (std::isnan(first) || first > calendar_math::DateToJulianDay(
                                       kLastDayOfRange.day, kLastDayOfRange.month,
                                       kLastDayOfRange.year, calendar_math::kJulianEverywhere)) {
    return std::string(kJulianLine);
  }
  if (first <= calendar_math::DateToJulianDay(kFirstDayOfRange.day, kFirstDayOfRange.month,
                                              kFirstDayOfRange.year,
                                              calendar_math::kGregorianEverywhere)) {
    return std::string(kGregorianLine);
  }
  const CivilDate last = DateOf(calendar_math::JulianDayToDate(first - 1.0, reform));
  const CivilDate next = DateOf(calendar_math::JulianDayToDate(first, reform));
  // Built by appending: g++ 12 sees a false overlap (-Wrestrict) in " " + std::string.
  std::string line = "Giuliano fino ";
  line += DayAfter("al", last.day);
  line += ' ';
  line += MonthWord(last.month);
  line += ' ';
  line += PlainYearWords(last.year);
  line += " e gregoriano ";
  line += DayAfter("dal", next.day);
  if (next.month != last.month || next.year != last.year) {
    line += ' ';
    line += MonthWord(next.month);
  }
  if (next.year != last.year) {
    line += ' ';
    line += PlainYearWords(next.year);
  }
  line += '.';
  return line;
}

}  // namespace texts

// The reform's line from the two days on either side of the change, read back as numbers from
// their JulianDays.
#include "texts/reform_line.h"

#include <cmath>

#include "calendar_math/month_shape.h"
#include "texts/catalogue.h"
#include "texts/date_words.h"

namespace texts {
namespace {

// The range's two ends: before the first there is only the Gregorian calendar, after the last
// only the Julian one.
constexpr CivilDate kFirstDayOfRange = {1, 1, -4712};
constexpr CivilDate kLastDayOfRange = {31, 12, 3000};

}  // namespace

std::string ReformLine(calendar_math::JulianDay reform) {
  const ScreenTexts& screen = Shown().screen;
  const CalendarWords& words = Shown().calendar;
  // The first Gregorian day's midnight; NaN, like a reform past the range, is Julian throughout.
  const calendar_math::JulianDay first = std::floor(reform + 0.5) - 0.5;
  if (std::isnan(first) || first > calendar_math::DateToJulianDay(
                                       kLastDayOfRange.day, kLastDayOfRange.month,
                                       kLastDayOfRange.year, calendar_math::kJulianEverywhere)) {
    return std::string(screen.julianThroughout);
  }
  if (first <= calendar_math::DateToJulianDay(kFirstDayOfRange.day, kFirstDayOfRange.month,
                                              kFirstDayOfRange.year,
                                              calendar_math::kGregorianEverywhere)) {
    return std::string(screen.gregorianThroughout);
  }
  const calendar_math::ReformChange change = calendar_math::ReformChangeOf(reform);
  const CivilDate& last = change.lastJulian;
  const CivilDate& next = change.firstGregorian;
  // Built by appending: g++ 12 sees a false overlap (-Wrestrict) in " " + std::string.
  std::string line(screen.reformUntil);
  line += DayAfter(words.to, last.day, true);
  line += ' ';
  line += MonthWord(last.month);
  line += ' ';
  line += PlainYearWords(last.year);
  line += screen.reformThen;
  line += DayAfter(words.from, next.day, true);
  if (next.month != last.month || next.year != last.year) {
    line += ' ';
    line += MonthWord(next.month);
  }
  if (next.year != last.year) {
    line += ' ';
    line += PlainYearWords(next.year);
  }
  line += screen.reformEnd;
  return line;
}

}  // namespace texts

// The reform's line on the screen's third row for each kind of change: the default, a change
// within a month, across a month and a year, the elided articles, the range's ends, one
// calendar throughout, a reform off midnight and NaN.
#include "texts/reform_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar_math/calendar_math.h"

namespace {

using calendar_math::JulianDay;

// Reads the date as Gregorian whatever the year, since a reform is given by its first Gregorian
// day. The arguments must fit in 16 bits, or the casts change them.
JulianDay Gregorian(int day, int month, int year) {
  return calendar_math::DateToJulianDay(
      static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
      static_cast<std::int16_t>(year), calendar_math::kGregorianEverywhere);
}

struct LineCase {
  const char* label;
  // A Julian Day number starts at noon, so a midnight ends in .5: 2817151.5 is the start of 31
  // December 3000.
  JulianDay reform;
  const char* line;
};

TEST(ReformLine, NamesTheChangeInForce) {
  // The last Julian day is the day before the reform, written in the Julian calendar: for 14
  // September 1752 that is 13 September less 11 days, the 2nd. The second date names its month or
  // year only where it differs from the first. In 100 BC the Julian date runs two days ahead, so
  // 28 February is 2 March and the line seems to go backwards.
  const LineCase cases[] = {
      {"the default, as the screen always said", calendar_math::kDefaultReform,
       "Giuliano fino al 4 ottobre 1582 e gregoriano dal 15."},
      {"GB", Gregorian(14, 9, 1752), "Giuliano fino al 2 settembre 1752 e gregoriano dal 14."},
      {"the month changes", Gregorian(14, 2, 1918),
       "Giuliano fino al 31 gennaio 1918 e gregoriano dal 14 febbraio."},
      {"the first of a month", Gregorian(1, 3, 1700),
       "Giuliano fino al 18 febbraio 1700 e gregoriano dal 1 marzo."},
      {"the year changes", Gregorian(5, 1, 1583),
       "Giuliano fino al 25 dicembre 1582 e gregoriano dal 5 gennaio 1583."},
      {"8 and 11 take the elided article", Gregorian(19, 1, 1600),
       "Giuliano fino all'8 gennaio 1600 e gregoriano dal 19."},
      {"the first Gregorian day an 11", Gregorian(11, 3, 1700),
       "Giuliano fino al 28 febbraio 1700 e gregoriano dall'11 marzo."},
      {"the latest change", 2817151.5, "Giuliano fino al 9 dicembre 3000 e gregoriano dal 31."},
      {"a reform off midnight names the day that holds it", calendar_math::kDefaultReform + 0.25,
       "Giuliano fino al 4 ottobre 1582 e gregoriano dal 15."},
      {"Julian everywhere", calendar_math::kJulianEverywhere,
       "Calendario giuliano in tutto l'intervallo."},
      {"NaN counts as Julian everywhere", std::nan(""),
       "Calendario giuliano in tutto l'intervallo."},
      {"a change after the range", Gregorian(1, 1, 3100),
       "Calendario giuliano in tutto l'intervallo."},
      {"Gregorian everywhere", calendar_math::kGregorianEverywhere,
       "Calendario gregoriano prolettico in tutto l'intervallo."},
      {"a change at the range's first day", Gregorian(1, 1, -4712),
       "Calendario gregoriano prolettico in tutto l'intervallo."},
      {"before Christ, where the Gregorian days lie two days behind", Gregorian(1, 3, -99),
       "Giuliano fino al 2 marzo 100 a.C. e gregoriano dal 1."},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Whole lines are compared, so articles, spacing and the final stop count as much as the
    // dates. The NaN row matters because NaN compares false with every number, and a range check
    // written the other way round could let it through to the date arithmetic.
    EXPECT_EQ(texts::ReformLine(c.reform), c.line);
  }
}

}  // namespace

// The reform option: every way of naming a reform and the reform it gives, the values refused
// with their one error line, the country table against the arithmetic, and the third row's
// line for each kind of change.
#include "calendar/reform_option.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calendar_math/calendar_math.h"

namespace calendar_test {
namespace {

using calendar_math::JulianDay;

JulianDay Gregorian(int day, int month, int year) {
  return calendar_math::DateToJulianDay(
      static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
      static_cast<std::int16_t>(year), calendar_math::kGregorianEverywhere);
}

struct AcceptedValue {
  const char* value;
  JulianDay reform;
};

TEST(ParseReform, AcceptsTheCodesTheDatesAndEitherCalendar) {
  const AcceptedValue cases[] = {
      {"IT", calendar_math::kDefaultReform},
      {"PL", calendar_math::kDefaultReform},
      {"FR", Gregorian(20, 12, 1582)},
      {"DK", Gregorian(1, 3, 1700)},
      {"GB", Gregorian(14, 9, 1752)},
      {"US", Gregorian(14, 9, 1752)},
      {"FI", Gregorian(1, 3, 1753)},
      {"BG", Gregorian(14, 4, 1916)},
      {"RU", 2421638.5},  // 14 February 1918
      {"RO", Gregorian(14, 4, 1919)},
      {"GR", Gregorian(1, 3, 1923)},
      {"gb", Gregorian(14, 9, 1752)},
      {"Ru", 2421638.5},
      {"1582-10-15", calendar_math::kDefaultReform},
      {"1752-09-14", Gregorian(14, 9, 1752)},
      {"2000-02-29", Gregorian(29, 2, 2000)},
      {"3000-12-31", 2817151.5},
      {"giuliano", calendar_math::kJulianEverywhere},
      {"GIULIANO", calendar_math::kJulianEverywhere},
      {"gregoriano", calendar_math::kGregorianEverywhere},
  };
  for (const AcceptedValue& c : cases) {
    SCOPED_TRACE(c.value);
    JulianDay reform = 0.0;
    std::string error = "untouched";
    EXPECT_TRUE(calendar::ParseReform(c.value, reform, error));
    EXPECT_EQ(reform, c.reform);
    EXPECT_EQ(error, "untouched");
  }
}

TEST(ParseReform, RefusesAnythingElseWithOneLineNamingTheValue) {
  const char* const refused[] = {
      "",             // nothing
      "XX",           // no such country
      "I",            // a code's beginning
      "ITA",          // more than a code
      " GB",          // blanks are not trimmed
      "GB ",          //
      "giuliana",     // near a name
      "1582-10-14",   // the day before the earliest
      "3001-01-01",   // the day after the latest
      "1700-02-29",   // no such Gregorian day
      "1752-02-30",   //
      "1752-13-01",   //
      "1752-00-10",   //
      "1752-9-14",    // not two digits
      "1752-09-1",    //
      "17520914",     // no dashes
      "1752/09/14",   //
      "+752-09-14",   //
      "1752-09-14x",  //
      "-1752-09-14",  //
  };
  for (const char* value : refused) {
    SCOPED_TRACE(std::string("\"") + value + "\"");
    JulianDay reform = 123.5;
    std::string error;
    EXPECT_FALSE(calendar::ParseReform(value, reform, error));
    EXPECT_EQ(reform, 123.5);
    EXPECT_EQ(error,
              "calendario: riforma non riconosciuta \"" + std::string(value) +
                  "\" (si accettano: IT ES PT PL FR DE DK NO GB US SE FI BG RU RO GR; una data "
                  "AAAA-MM-GG dal 1582-10-15 al 3000-12-31; giuliano; gregoriano)");
  }
}

// Each country's two days follow each other: the last Julian day is the day before the first
// Gregorian one, both exist under the code's reform, and the days beside them across the
// change do not.
TEST(CountryReforms, EachChangeIsTwoDaysThatFollowEachOther) {
  ASSERT_EQ(calendar::CountryReforms().size(), 16u);
  for (const calendar::CountryReform& country : calendar::CountryReforms()) {
    SCOPED_TRACE(std::string(country.code));
    JulianDay reform = 0.0;
    std::string error;
    ASSERT_TRUE(calendar::ParseReform(country.code, reform, error));
    const calendar::CivilDate& last = country.lastJulian;
    const calendar::CivilDate& first = country.firstGregorian;
    EXPECT_EQ(calendar_math::DateToJulianDay(last.day, last.month, last.year,
                                             calendar_math::kJulianEverywhere),
              reform - 1.0);
    EXPECT_EQ(calendar_math::DateExists(last.day, last.month, last.year, reform), -1);
    EXPECT_EQ(calendar_math::DateExists(first.day, first.month, first.year, reform), -1);
    // The days next to the change on the other side of it do not exist.
    EXPECT_EQ(calendar_math::DateExists(static_cast<std::int16_t>(last.day + 1), last.month,
                                        last.year, reform),
              0);
    if (first.day > 1) {
      EXPECT_EQ(calendar_math::DateExists(static_cast<std::int16_t>(first.day - 1), first.month,
                                          first.year, reform),
                0);
    }
  }
}

struct LineCase {
  const char* label;
  JulianDay reform;
  const char* line;
};

TEST(ReformLine, NamesTheChangeInForce) {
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
    EXPECT_EQ(calendar::ReformLine(c.reform), c.line);
  }
}

}  // namespace
}  // namespace calendar_test

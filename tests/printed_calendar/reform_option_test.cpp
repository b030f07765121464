// The reform option: every way of naming a reform and the reform it gives, the values refused
// with their one error line, and the country table against the arithmetic.
#include "printed_calendar/reform_option.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar_math/calendar_math.h"

namespace printed_calendar_test {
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
    EXPECT_TRUE(printed_calendar::ParseReform(c.value, reform, error));
    EXPECT_EQ(reform, c.reform);
    EXPECT_EQ(error, "untouched");
  }
}

TEST(ParseReform, RefusesAnythingElseWithOneLineNamingTheValue) {
  const std::string dateLine =
      ": si scrive AAAA-MM-GG, un giorno che esiste, dal 1582-10-15 al "
      "3000-12-31";
  const std::string otherLine =
      "\" (si accettano: IT ES PT PL FR DE DK NO GB US SE FI BG RU RO GR; una data AAAA-MM-GG "
      "dal 1582-10-15 al 3000-12-31; giuliano; gregoriano)";
  const struct {
    const char* value;
    bool dateShaped;  // digits and dashes: refused as a date
  } refused[] = {
      {"", false},             // nothing
      {"XX", false},           // no such country
      {"I", false},            // a code's beginning
      {"ITA", false},          // more than a code
      {" GB", false},          // blanks are not trimmed
      {"GB ", false},          //
      {"giuliana", false},     // near a name
      {"1582-10-14", true},    // the day before the earliest
      {"3001-01-01", true},    // the day after the latest
      {"1700-02-29", true},    // no such Gregorian day
      {"1752-02-30", true},    //
      {"1752-13-01", true},    //
      {"1752-00-10", true},    //
      {"1752-9-14", true},     // not two digits
      {"1752-09-1", true},     //
      {"1700-3-1", true},      //
      {"17520914", true},      // no dashes
      {"-", false},            // no digit
      {"1752/09/14", false},   //
      {"+752-09-14", false},   //
      {"1752-09-14x", false},  //
      {"-1752-09-14", true},   //
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(std::string("\"") + row.value + "\"");
    JulianDay reform = 123.5;
    std::string error;
    EXPECT_FALSE(printed_calendar::ParseReform(row.value, reform, error));
    EXPECT_EQ(reform, 123.5);
    EXPECT_EQ(error,
              row.dateShaped
                  ? "data della riforma non valida \"" + std::string(row.value) + "\"" + dateLine
                  : "riforma non riconosciuta \"" + std::string(row.value) + otherLine);
  }
}

// Each country's two days follow each other: the last Julian day is the day before the first
// Gregorian one, both exist under the code's reform, and the days beside them across the
// change do not.
TEST(CountryReforms, EachChangeIsTwoDaysThatFollowEachOther) {
  ASSERT_EQ(printed_calendar::CountryReforms().size(), 16u);
  for (const printed_calendar::CountryReform& country : printed_calendar::CountryReforms()) {
    SCOPED_TRACE(std::string(country.code));
    JulianDay reform = 0.0;
    std::string error;
    ASSERT_TRUE(printed_calendar::ParseReform(country.code, reform, error));
    const calendar_math::CivilDate& last = country.lastJulian;
    const calendar_math::CivilDate& first = country.firstGregorian;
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

}  // namespace
}  // namespace printed_calendar_test

// The arithmetic under reforms other than the default: the shape of the months of a change
// (a month that ends early, one that begins after its 1st, a change across a year's end),
// whose 29 February there is, the days a reform drops, and what a reform that is not a
// midnight or not a number means. Every day of the range is checked against ICU elsewhere;
// these are the cases to read. Weekdays count from 0 (Sunday).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "calendar_math/calendar_math.h"

namespace {

using calendar_math::JulianDay;
using calendar_math::kGregorianEverywhere;
using calendar_math::kJulianEverywhere;

std::int16_t I16(int v) {
  return static_cast<std::int16_t>(v);
}

JulianDay Gregorian(int day, int month, int year) {
  return calendar_math::DateToJulianDay(I16(day), I16(month), I16(year), kGregorianEverywhere);
}

const JulianDay kGB = Gregorian(14, 9, 1752);
const JulianDay kRU = Gregorian(14, 2, 1918);
const JulianDay kDE = Gregorian(1, 3, 1700);
const JulianDay kAcrossYearEnd = Gregorian(5, 1, 1583);  // after Julian 25 December 1582

struct MonthCase {
  const char* label;
  JulianDay reform;
  int month, year;
  int days, firstDay, firstWeekday;
};

TEST(Reform, MonthsOfTheChangeHaveOnlyTheirDays) {
  const MonthCase cases[] = {
      {"GB: Wednesday 2, then Thursday 14 September 1752", kGB, 9, 1752, 19, 1, 2},
      {"RU: January 1918 is whole", kRU, 1, 1918, 31, 1, 1},
      {"RU: February 1918 begins on Thursday the 14th", kRU, 2, 1918, 15, 14, 4},
      {"DE: February 1700 ends on Sunday the 18th", kDE, 2, 1700, 18, 1, 4},
      {"DE: March 1700 begins on its 1st, a Monday", kDE, 3, 1700, 31, 1, 1},
      {"December 1582 ends on the 25th", kAcrossYearEnd, 12, 1582, 25, 1, 6},
      {"January 1583 begins on Wednesday the 5th", kAcrossYearEnd, 1, 1583, 27, 5, 3},
      {"Julian everywhere: October 1582 is whole", kJulianEverywhere, 10, 1582, 31, 1, 1},
      {"Gregorian everywhere: October 1582 from a Friday", kGregorianEverywhere, 10, 1582, 31, 1,
       5},
      {"Julian everywhere: February 1700", kJulianEverywhere, 2, 1700, 29, 1, 4},
      {"Gregorian everywhere: February 1700", kGregorianEverywhere, 2, 1700, 28, 1, 1},
      {"Gregorian everywhere: February 101 BC", kGregorianEverywhere, 2, -100, 28, 1, 4},
      {"Gregorian everywhere: February 1 BC", kGregorianEverywhere, 2, 0, 29, 1, 2},
      {"a month outside 1-12: no days, its day 1 counted on to a Monday", kGB, 13, 1752, 0, 1, 1},
  };
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(calendar_math::DaysInMonth(I16(c.month), I16(c.year), c.reform), c.days);
    EXPECT_EQ(calendar_math::FirstDayOfMonth(I16(c.month), I16(c.year), c.reform), c.firstDay);
    EXPECT_EQ(calendar_math::FirstWeekday(I16(c.month), I16(c.year), c.reform), c.firstWeekday);
  }
}

struct LeapCase {
  const char* label;
  JulianDay reform;
  int year;
  std::int16_t expected;
};

TEST(Reform, TheYearHasA29FebruaryInTheCalendarOfItsFebruary) {
  const LeapCase cases[] = {
      {"DE drops 29 February 1700 with the rest of the month's end", kDE, 1700, 0},
      {"a change on 12 March 1700 keeps it", Gregorian(12, 3, 1700), 1700, -1},
      {"GB: 1700 is still Julian", kGB, 1700, -1},
      {"GB: 1800 is Gregorian", kGB, 1800, 0},
      {"RU: 1900 is still Julian", kRU, 1900, -1},
      {"RU: 2000", kRU, 2000, -1},
      {"Julian everywhere: 1900", kJulianEverywhere, 1900, -1},
      {"Gregorian everywhere: 101 BC", kGregorianEverywhere, -100, 0},
      {"Gregorian everywhere: 401 BC", kGregorianEverywhere, -400, -1},
      {"Gregorian everywhere: 1500", kGregorianEverywhere, 1500, 0},
  };
  for (const LeapCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(calendar_math::IsLeapYear(I16(c.year), c.reform), c.expected);
    EXPECT_EQ(calendar_math::IsValidDate(29, 2, I16(c.year), c.reform), c.expected);
  }
}

// A dropped day passes the validity rules, as 5-14 October 1582 do under the default, but does
// not exist, and converts as a Julian date: it counts on past the change.
TEST(Reform, DroppedDaysAreValidButDoNotExist) {
  const struct {
    const char* label;
    JulianDay reform;
    int day, month, year;
    JulianDay julianDay;  // the day it counts on to
  } cases[] = {
      {"the default's 10 October 1582", calendar_math::kDefaultReform, 10, 10, 1582,
       Gregorian(20, 10, 1582)},
      {"GB: 3 September 1752", kGB, 3, 9, 1752, kGB},
      {"GB: 13 September 1752", kGB, 13, 9, 1752, Gregorian(24, 9, 1752)},
      {"RU: 1 February 1918", kRU, 1, 2, 1918, kRU},
      {"DE: 28 February 1700", kDE, 28, 2, 1700, Gregorian(10, 3, 1700)},
      {"across the year's end: 26 December 1582", kAcrossYearEnd, 26, 12, 1582, kAcrossYearEnd},
      {"across the year's end: 4 January 1583", kAcrossYearEnd, 4, 1, 1583, Gregorian(14, 1, 1583)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::int16_t day = I16(c.day), month = I16(c.month), year = I16(c.year);
    EXPECT_EQ(calendar_math::IsValidDate(day, month, year, c.reform), -1);
    EXPECT_EQ(calendar_math::DateExists(day, month, year, c.reform), 0);
    EXPECT_EQ(calendar_math::DateToJulianDay(day, month, year, c.reform), c.julianDay);
  }
}

// The reform names the day that contains it; NaN is the Julian calendar everywhere.
TEST(Reform, AReformOffMidnightOrNotANumber) {
  const struct {
    const char* label;
    JulianDay jd, reform;
    const char* text;
  } cases[] = {
      {"just before the default's midnight: 14 October is Gregorian", 2299159.5, 2299160.49,
       " 15821014"},
      {"and 13 October is Julian 3 October", 2299158.5, 2299160.49, " 158210 3"},
      {"just after the default's midnight: the default", 2299159.5, 2299160.75, " 158210 4"},
      {"NaN: Julian 19 December 1999 for Gregorian 1 January 2000", 2451544.5, std::nan(""),
       " 19991219"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(calendar_math::JulianDayToDate(c.jd, c.reform), c.text);
  }
  EXPECT_EQ(calendar_math::DateToJulianDay(1, 1, 2000, std::nan("")),
            calendar_math::DateToJulianDay(1, 1, 2000, kJulianEverywhere));
  EXPECT_EQ(calendar_math::DaysInMonth(10, 1582, calendar_math::kDefaultReform + 0.25), 21);
}

}  // namespace

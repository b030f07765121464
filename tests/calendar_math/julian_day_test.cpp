// Julian day conversions and the weekday of a month's first day. Years are
// astronomical; a JulianDay is the midnight that begins a date (n + 0.5). The edge cases
// as tables; the library's shortcuts (truncation for floor, the date key's fast path, the
// integer form of floor(365.25 n), hand-built digits) against a plain transcription of the
// steps as written, with std::floor and long double everywhere; and the 16-bit bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "calendar_math/calendar_math.h"

namespace {

using calendar_math::DateText;
using calendar_math::DateToJulianDay;
using calendar_math::DaysInMonth;
using calendar_math::FirstWeekday;
using calendar_math::IsLeapYear;
using calendar_math::JulianDay;
using calendar_math::JulianDayToDate;

static_assert(sizeof(JulianDay) == 8, "a JulianDay is a double");
// I16 and the casts in the reference steps rely on this wrap. Without it, the out-of-range sums
// that the tests provoke on purpose would have no fixed expected value.
static_assert(static_cast<std::int16_t>(32768) == -32768, "16-bit conversions wrap (C++20)");

std::int16_t I16(int v) {
  return static_cast<std::int16_t>(v);
}

// text must hold at least n characters, otherwise size() - n wraps and substr throws. The callers
// put enough blanks in front for that.
std::string Last(const std::string& text, std::size_t n) {
  return text.substr(text.size() - n);
}

// The decimal text of a whole number: a blank or "-", then the digits.
std::string WholeText(double v) {
  // The longest finite double prints 309 digits with "%.0f", so 400 bytes hold any value.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(v));
  return std::string(v < 0 ? "-" : " ") + digits;
}

// The DateText that a date should show: the last characters of "%5d%2d%2d" per field.
std::string ExpectedText(int year, int month, int day) {
  // Each field is padded on the left and cut from the right, so a value that is too wide loses its
  // front. Year 1582 becomes " 1582", but -10000 becomes "10000", without its sign.
  return Last("    " + WholeText(year), 5) + Last(" " + WholeText(month), 2) +
         Last(" " + WholeText(day), 2);
}

// The conversion steps as written, std::floor for every floor, K always in long double.
namespace reference {

double DateToJulianDay(std::int16_t day, std::int16_t month, std::int16_t year) {
  std::int16_t Y = year;
  std::int16_t M = month;
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year. Months of 0 and below take this branch too, and year -32768 wraps
  // to 32767 here.
  if (month <= 2) {
    Y = static_cast<std::int16_t>(year - 1);
    M = static_cast<std::int16_t>(month + 12);
  }
  // The key is built from the year and month as passed, not from the shifted Y and M. With those,
  // January 1583 would get the key of a month 13 of 1582.
  const long double sum = static_cast<long double>(year) + static_cast<long double>(month) / 100 +
                          static_cast<long double>(day) / 10000;
  const double K = static_cast<double>(sum);
  int G = 0;
  // A key equal to the constant must take this branch, because 15 October 1582 is the first
  // Gregorian day. There A is 15 and G is 2 - 15 + 3 = -10, the ten days dropped.
  if (!(K < 1582.1015)) {
    const std::int16_t A = static_cast<std::int16_t>(Y / 100);
    G = 2 - A + A / 4;
  }
  // The sum fits 16 bits up to Y = 28051, which gives 32767; from 28052 on it wraps to a negative
  // number.
  const std::int16_t shifted = static_cast<std::int16_t>(Y + 4716);
  // For 15 October 1582 this is floor(365.25 * 6298) = 2300344, plus floor(30.6001 * 11) = 336,
  // plus 15, minus 1534.5, which gives 2299160.5. The factor 30.6001 instead of 30.6 keeps
  // products that should be whole, such as 30.6 * 5 = 153, from rounding to just below the whole
  // number.
  return std::floor(365.25 * shifted) + std::floor(30.6001 * (M + 1)) + day + (G - 1524.5);
}

// For whole-valued day values only (midnights, |jd| < 2^31).
std::string JulianDayToDate(double jd) {
  const double x = jd + 0.5;
  const std::int32_t Z = static_cast<std::int32_t>(std::floor(x));
  const double F = x - Z;
  std::int32_t A = Z;
  // Day 2299161 is 15 October 1582, that is, 2299160.5 + 0.5. Earlier days keep A = Z and are read
  // as Julian dates.
  if (Z >= 2299161) {
    // Near the top of the 32-bit range the quotient passes 58000, so the 16-bit cast wraps and
    // alpha can be negative. That is why alpha / 4.0 is floored below: integer division would
    // round towards zero. For Z = 2299161, alpha is 11 and A becomes Z + 1 + 11 - 2, ten days
    // more.
    const auto alpha = static_cast<std::int16_t>(
        static_cast<std::int32_t>(std::floor((Z - 1867216.25) / 36524.25)));
    // The sum is taken in 64 bits and then narrowed, so that a large Z wraps instead of
    // overflowing a signed int.
    A = static_cast<std::int32_t>(static_cast<std::int64_t>(Z) + 1 + alpha -
                                  static_cast<std::int32_t>(std::floor(alpha / 4.0)));
  }
  const std::int32_t B = static_cast<std::int32_t>(static_cast<std::int64_t>(A) + 1524);
  const auto C =
      static_cast<std::int16_t>(static_cast<std::int32_t>(std::floor((B - 122.1) / 365.25)));
  const auto D = static_cast<std::int32_t>(std::floor(365.25 * C));
  // Subtracted as doubles because B and D can lie so far apart, once B or C has wrapped, that a
  // 32-bit difference would overflow.
  const double B_minus_D = static_cast<double>(B) - static_cast<double>(D);
  const auto E =
      static_cast<std::int16_t>(static_cast<std::int32_t>(std::floor(B_minus_D / 30.6001)));
  // Going on from Z = 2299161: B is 2300695, C is 6298, D is 2300344, B - D is 351 and E is 11.
  // The day is 351 - 336 = 15, the month 11 - 1 = 10 and the year 6298 - 4716 = 1582.
  const double day_value = B_minus_D - std::floor(30.6001 * E) + F;
  const auto month = static_cast<std::int16_t>(E < 14 ? E - 1 : E - 13);
  const auto year = static_cast<std::int16_t>(month > 2 ? C - 4716 : C - 4715);
  return Last("    " + WholeText(year), 5) + Last(" " + WholeText(month), 2) +
         Last(" " + WholeText(day_value), 2);
}

}  // namespace reference

// first_weekday belongs to the first day of the row's month, not to the row's date, with 0 for
// Sunday. The 31 December row therefore holds the weekday of 1 December.
struct DateRow {
  std::string label;
  int day, month, year;
  JulianDay jd;
  std::string text;  // "_" marks a blank
  std::int16_t first_weekday;
};

std::string Blanks(std::string text) {
  for (char& c : text) {
    if (c == '_') {
      c = ' ';
    }
  }
  return text;
}

TEST(JulianDay, EdgeCases) {
  const std::vector<DateRow> rows = {
      {"1 January 4713 BC", 1, 1, -4712, -0.5, "-4712_1_1", 1},
      {"31 December 4713 BC", 31, 12, -4712, 364.5, "-47121231", 0},
      {"1 January 2 BC", 1, 1, -1, 1720692.5, "___-1_1_1", 3},
      {"1 January 1 BC", 1, 1, 0, 1721057.5, "____0_1_1", 4},
      {"29 February 1 BC", 29, 2, 0, 1721116.5, "____0_229", 0},
      {"1 January AD 1", 1, 1, 1, 1721423.5, "____1_1_1", 6},
      {"1 October 1582", 1, 10, 1582, 2299156.5, "_158210_1", 1},
      {"4 October 1582", 4, 10, 1582, 2299159.5, "_158210_4", 1},
      {"15 October 1582", 15, 10, 1582, 2299160.5, "_15821015", 1},
      {"1 November 1582", 1, 11, 1582, 2299177.5, "_158211_1", 1},
      {"1 January 2000", 1, 1, 2000, 2451544.5, "_2000_1_1", 6},
      {"29 February 2000", 29, 2, 2000, 2451603.5, "_2000_229", 2},
      {"31 December 3000", 31, 12, 3000, 2817151.5, "_30001231", 1},
  };
  for (const DateRow& r : rows) {
    SCOPED_TRACE(r.label);
    // Exact comparison is sound here: a whole number plus one half has an exact double at this
    // size.
    EXPECT_EQ(DateToJulianDay(I16(r.day), I16(r.month), I16(r.year)), r.jd);
    EXPECT_EQ(JulianDayToDate(r.jd), Blanks(r.text));
    EXPECT_EQ(FirstWeekday(I16(r.month), I16(r.year)), r.first_weekday);
  }
}

// Consecutive day numbers must give consecutive cells. Cell 3 is 2299159.5, the 4th, and cell 4 is
// 2299160.5, the 15th; after 21 cells the next number is 1 November.
TEST(JulianDay, October1582CellsSkipTheTenDays) {
  const std::vector<std::string> days = {"_1", "_2", "_3", "_4", "15", "16", "17",
                                         "18", "19", "20", "21", "22", "23", "24",
                                         "25", "26", "27", "28", "29", "30", "31"};
  for (std::size_t k = 0; k < days.size(); ++k) {
    SCOPED_TRACE("cell " + std::to_string(k));
    const DateText text = JulianDayToDate(2299156.5 + static_cast<double>(k));
    EXPECT_EQ(text.substr(0, 7), " 158210");
    EXPECT_EQ(text.substr(7), Blanks(days[k]));
  }
  EXPECT_EQ(JulianDayToDate(2299177.5), " 158211 1");
}

struct ShiftRow {
  std::string label;
  int day, month, year;
  JulianDay jd;
};

// The day is simply added, so a day that its month lacks runs on into the next month or back into
// the previous one. 5 to 14 October 1582 still count as Julian and so share their numbers with 15
// to 24 October.
TEST(DateToJulianDay, DaysOutsideTheirMonthCountOn) {
  const std::vector<ShiftRow> rows = {
      {"5 October 1582 is 15 October", 5, 10, 1582, 2299160.5},
      {"14 October 1582 is 24 October", 14, 10, 1582, 2299169.5},
      {"31 April 2000 is 1 May", 31, 4, 2000, DateToJulianDay(1, 5, 2000)},
      {"29 February 2001 is 1 March", 29, 2, 2001, DateToJulianDay(1, 3, 2001)},
      {"day 0 of March 2000 is 29 February", 0, 3, 2000, 2451603.5},
  };
  for (const ShiftRow& r : rows) {
    SCOPED_TRACE(r.label);
    EXPECT_EQ(DateToJulianDay(I16(r.day), I16(r.month), I16(r.year)), r.jd);
  }
}

TEST(DateToJulianDay, DateKeySwitchesAtFifteenOctober1582) {
  // 15 October 1582 lies exactly on the constant; the day before and everything earlier is
  // Julian (G = 0), so 14 October gives the Julian count and 15 October the Gregorian one.
  const long double key = (1582.0L + 10.0L / 100) + 15.0L / 10000;
  // If the sum rounded to a double just below the constant, 15 October would be counted as Julian
  // and come out as 2299170.5, ten days too late.
  EXPECT_EQ(static_cast<double>(key), 1582.1015);
  EXPECT_EQ(DateToJulianDay(4, 10, 1582) + 1, DateToJulianDay(5, 10, 1582));
  EXPECT_EQ(DateToJulianDay(14, 10, 1582), 2299169.5);
  EXPECT_EQ(DateToJulianDay(15, 10, 1582), 2299160.5);
  EXPECT_EQ(DateToJulianDay(16, 10, 1582), 2299161.5);
  EXPECT_EQ(DateToJulianDay(1, 11, 1582), 2299177.5);
  EXPECT_EQ(DateToJulianDay(30, 9, 1582), 2299155.5);
}

// Months of 100 and days of 10000 each move the date key by a whole year, so these values carry it
// across the reform from neighbouring years.
TEST(DateToJulianDay, MatchesTheStepsAsWrittenForEvery16BitYear) {
  const std::vector<int> days = {-32768, -10000, -1, 0,   1,    2,     15,   28,
                                 31,     32,     99, 100, 9999, 10000, 32767};
  std::vector<int> months = {-32768, -1300, -101, -100, -99,  -14,  -13,
                             -12,    99,    100,  101,  1300, 32767};
  for (int m = -2; m <= 15; ++m) {
    months.push_back(m);
  }
  // The counter is an int because a 16-bit one could never exceed 32767 and end the loop.
  for (int year = -32768; year <= 32767; ++year) {
    for (int month : months) {
      for (int day : days) {
        const JulianDay got = DateToJulianDay(I16(day), I16(month), I16(year));
        const double want = reference::DateToJulianDay(I16(day), I16(month), I16(year));
        ASSERT_EQ(got, want) << day << "." << month << "." << year;
      }
    }
  }
}

// Many different arguments meet at the same key here: year 1583, month -90, day 15 is also
// 1582.1015 on paper. The side each falls on depends on how its sum rounds, so every combination
// is tried.
TEST(DateToJulianDay, DateKeyNearTheReformMatchesTheStepsAsWritten) {
  for (int year = 1570; year <= 1595; ++year) {
    for (int month = -200; month <= 200; ++month) {
      for (int day = -400; day <= 400; ++day) {
        ASSERT_EQ(DateToJulianDay(I16(day), I16(month), I16(year)),
                  reference::DateToJulianDay(I16(day), I16(month), I16(year)))
            << day << "." << month << "." << year;
      }
    }
  }
}

TEST(JulianDayToDate, MatchesTheStepsAsWrittenAcrossThe32BitDayNumbers) {
  std::vector<std::int64_t> numbers;
  for (std::int64_t z = -3000; z <= 2817152 + 3000; z += 1) {
    // Day by day only near both ends of the calendar's range and near the reform; the wider
    // strides below sample the rest.
    if (z < 3000 || z > 2817152 - 3000 || (z > 2299161 - 3000 && z < 2299161 + 3000)) {
      numbers.push_back(z);
    }
  }
  for (std::int64_t z = -12000000; z <= 13000000; z += 97) {
    numbers.push_back(z);
  }
  const std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  const std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  for (std::int64_t z = lowest; z <= highest; z += 99991) {
    numbers.push_back(z);
  }
  // The stride above starts at lowest but steps over highest, so the limits are added by hand.
  for (std::int64_t z : {lowest, lowest + 1, highest - 1, highest}) {
    numbers.push_back(z);
  }
  for (std::int64_t z : numbers) {
    const double jd = static_cast<double>(z) - 0.5;
    ASSERT_EQ(JulianDayToDate(jd), reference::JulianDayToDate(jd)) << "jd " << jd;
  }
}

TEST(JulianDayToDate, RoundTripHoldsForEvery16BitYearUpTo28051) {
  for (int year = -32768; year <= 28051; ++year) {
    const int february = DaysInMonth(2, I16(year));
    // Pairs of day and month. The last day of February and 1 March enclose the place where a wrong
    // leap day would show.
    const std::vector<std::vector<int>> dates = {{1, 1}, {31, 1}, {1, 2},  {february, 2},
                                                 {1, 3}, {1, 10}, {31, 12}};
    for (const auto& date : dates) {
      const JulianDay jd = DateToJulianDay(I16(date[0]), I16(date[1]), I16(year));
      ASSERT_EQ(JulianDayToDate(jd), ExpectedText(year, date[1], date[0]))
          << date[0] << "." << date[1] << "." << year;
    }
    if (year < 28051) {
      // 1582 is a common year less the ten dropped days, 365 - 10 = 355.
      const int length = year == 1582 ? 355 : (IsLeapYear(I16(year)) != 0 ? 366 : 365);
      ASSERT_EQ(DateToJulianDay(1, 1, I16(year + 1)) - DateToJulianDay(1, 1, I16(year)), length)
          << "year " << year;
    }
  }
  // Above 28051 the 16-bit sum Y + 4716 and the 16-bit C wrap: the dates stop holding.
  EXPECT_NE(JulianDayToDate(DateToJulianDay(31, 12, 28052)), ExpectedText(28052, 12, 31));
}

struct TextRow {
  std::string label;
  JulianDay jd;
  std::string text;  // "_" marks a blank
};

TEST(JulianDayToDate, TextKeepsTheRightmostCharactersOfEachField) {
  const std::vector<TextRow> rows = {
      {"year 9999", DateToJulianDay(31, 12, 9999), "_99991231"},
      {"year 10000 fills the field", DateToJulianDay(1, 1, 10000), "10000_1_1"},
      {"year 28051", DateToJulianDay(31, 12, 28051), "280511231"},
      {"year -9999 keeps its sign", DateToJulianDay(1, 1, -9999), "-9999_1_1"},
      {"year -10000 loses its sign", DateToJulianDay(1, 1, -10000), "10000_1_1"},
      {"year -32768", DateToJulianDay(1, 1, -32768), "32768_1_1"},
      {"noon: day value 1.5", 2451545.0, "_2000_1.5"},
      {"a quarter past: day value 1.25", 2451544.75, "_2000_125"},
      {"day before the range", -1.5, "-47131231"},
  };
  for (const TextRow& r : rows) {
    SCOPED_TRACE(r.label);
    EXPECT_EQ(JulianDayToDate(r.jd), Blanks(r.text));
  }
}

TEST(JulianDayToDate, AnyDoubleGivesNineCharacters) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> values = {
      std::numeric_limits<double>::quiet_NaN(),
      -std::numeric_limits<double>::quiet_NaN(),
      inf,
      -inf,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::lowest(),
      std::numeric_limits<double>::denorm_min(),
      -std::numeric_limits<double>::denorm_min(),
      1e300,
      -1e300,
      2147483647.5,
      2147483648.0,
      -2147483648.5,
      -2147483649.0,
      1e15 + 0.25,
      -0.5 + 1e-12,
      0.0,
      -0.0,
      12345678.9,
  };
  for (double v : values) {
    SCOPED_TRACE("jd " + std::to_string(v));
    EXPECT_EQ(JulianDayToDate(v).size(), 9U);
  }
  // Year and month are those of day number 0, and the day field keeps the last two letters of
  // "nan".
  EXPECT_EQ(JulianDayToDate(std::numeric_limits<double>::quiet_NaN()), "-4712 1an");
  EXPECT_EQ(JulianDayToDate(inf).substr(7), "nf");
}

// Only the first weekday is taken on trust; each later one is carried forward by the month's
// length. October 1582 with its 21 days gives (1 + 21) % 7 = 1 for November.
TEST(FirstWeekday, EveryMonthFollowsFromTheMonthBefore) {
  int weekday = FirstWeekday(1, -4712);
  for (int year = -4712; year <= 3000; ++year) {
    for (int month = 1; month <= 12; ++month) {
      ASSERT_EQ(FirstWeekday(I16(month), I16(year)), weekday) << month << "/" << year;
      weekday = (weekday + DaysInMonth(I16(month), I16(year))) % 7;
    }
  }
}

TEST(FirstWeekday, EveryArgumentGivesARemainderOfSeven) {
  for (int year = -32768; year <= 32767; ++year) {
    for (int month : {-32768, -1, 0, 1, 2, 3, 12, 13, 32767}) {
      const std::int16_t weekday = FirstWeekday(I16(month), I16(year));
      const JulianDay jd = DateToJulianDay(1, I16(month), I16(year));
      // jd ends in .5, so jd + 1.5 is whole: 1 January 2000 gives 2451546 % 7 = 6, a Saturday. The
      // remainder takes the sign of the dividend, so months before the day count's start can give
      // negative weekdays: 1 December -4713 gives -30 % 7 = -2.
      ASSERT_EQ(weekday, static_cast<std::int32_t>(std::nearbyint(jd + 1.5)) % 7)
          << month << "/" << year;
    }
  }
}

}  // namespace

// Leap years, date validity and month lengths. Years are astronomical (0 is 1 BC);
// truth values are -1 and 0. The edge cases as tables, then sweeps over every 16-bit year
// against a plain table of month lengths.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calendar_math/calendar_math.h"

namespace {

using calendar_math::DaysInMonth;
using calendar_math::IsLeapYear;
using calendar_math::IsValidDate;

// The tests compare the returned 16-bit value exactly, so a function answering 1 for true would
// fail them.
constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;
// The limits are held as int so that the sweeps can count with an int: after 32767 the counter
// becomes 32768 and the loop ends. A 16-bit counter could never exceed kMaxYear.
constexpr int kMinYear = std::numeric_limits<std::int16_t>::min();
constexpr int kMaxYear = std::numeric_limits<std::int16_t>::max();

// The tables and sweeps hold plain ints, and this makes the narrowing explicit. Callers pass
// values from -32768 to 32767, which it leaves unchanged.
std::int16_t I16(int v) {
  return static_cast<std::int16_t>(v);
}

// An independent statement of the calendar: Julian leap years to 1599, Gregorian from 1600.
bool ModelLeap(int year) {
  // The split can sit at 1600 rather than 1582 because no century year lies between them: 1584,
  // 1588, 1592 and 1596 are leap under both rules. The last year on which the two sides differ is
  // 1500.
  if (year < 1600) {
    // The remainder takes the sign of the year, so -3 % 4 is -3 and -4712 % 4 is 0. Comparing with
    // zero therefore works on both sides of year 0.
    return year % 4 == 0;
  }
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
int ModelMonthLength(int month, int year) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be from 1 to 12, since it indexes the table directly. February 1700 gives 28
  // and February 1500 gives 29. The ten days missing from October 1582 are left out here, because
  // the validity rules do not count them as missing.
  return kLengths[month - 1] + (month == 2 && ModelLeap(year) ? 1 : 0);
}

struct LeapCase {
  int year;
  std::int16_t expected;
};

TEST(IsLeapYear, EdgeCases) {
  const std::vector<LeapCase> cases = {
      {1500, kTrue},
      {1600, kTrue},
      {2000, kTrue},
      {0, kTrue},
      {-4, kTrue},
      {-100, kTrue},
      {-4712, kTrue},
      {1582, kFalse},
      {1599, kFalse},
      {1700, kFalse},
      {1800, kFalse},
      {1900, kFalse},
      {2100, kFalse},
      {-1, kFalse},
      {-4713, kFalse},
      // Each side of the rule change and of the 16-bit ends.
      {1596, kTrue},
      {1604, kTrue},
      {2400, kTrue},
      {-32768, kTrue},
      {32767, kFalse},
      {32764, kTrue},
      {-3, kFalse},
  };
  for (const LeapCase& c : cases) {
    SCOPED_TRACE("year " + std::to_string(c.year));
    EXPECT_EQ(IsLeapYear(I16(c.year)), c.expected);
  }
}

TEST(IsLeapYear, EveryYearFollowsJulianThenGregorianRule) {
  for (int year = kMinYear; year <= kMaxYear; ++year) {
    // ASSERT stops the sweep at the first wrong year, where EXPECT could report thousands of them.
    ASSERT_EQ(IsLeapYear(I16(year)), ModelLeap(year) ? kTrue : kFalse) << "year " << year;
  }
}

struct DateCase {
  std::string label;
  int day, month, year;
  std::int16_t expected;
};

TEST(IsValidDate, EdgeCases) {
  const std::vector<DateCase> cases = {
      {"29 February 1500 (Julian rule)", 29, 2, 1500, kTrue},
      {"29 February 1700", 29, 2, 1700, kFalse},
      {"31 April 2000", 31, 4, 2000, kFalse},
      {"day 0 of January 2000", 0, 1, 2000, kFalse},
      {"day 1 of month 13", 1, 13, 2000, kFalse},
      {"10 October 1582 (reform gap is valid)", 10, 10, 1582, kTrue},
      {"5 October 1582", 5, 10, 1582, kTrue},
      {"14 October 1582", 14, 10, 1582, kTrue},
      {"31 January", 31, 1, 2000, kTrue},
      {"32 January", 32, 1, 2000, kFalse},
      {"1 January", 1, 1, 2000, kTrue},
      {"30 April", 30, 4, 2000, kTrue},
      {"31 June", 31, 6, 2000, kFalse},
      {"31 September", 31, 9, 2000, kFalse},
      {"31 November", 31, 11, 2000, kFalse},
      {"31 December", 31, 12, 2000, kTrue},
      {"day 1 of month 0", 1, 0, 2000, kFalse},
      {"29 February 2000", 29, 2, 2000, kTrue},
      {"30 February 2000", 30, 2, 2000, kFalse},
      {"28 February 1900", 28, 2, 1900, kTrue},
      {"29 February 1900", 29, 2, 1900, kFalse},
      {"29 February 1 BC", 29, 2, 0, kTrue},
      {"29 February 2 BC", 29, 2, -1, kFalse},
      {"29 February 4713 BC", 29, 2, -4712, kTrue},
      {"extreme negatives", -32768, -32768, -32768, kFalse},
      {"extreme positives", 32767, 32767, 32767, kFalse},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(IsValidDate(I16(c.day), I16(c.month), I16(c.year)), c.expected);
  }
}

TEST(IsValidDate, EveryYearAgreesWithMonthLengthTable) {
  // The days crowd around 27 to 32, where the month lengths differ, and around 0 and 1. The rest
  // check that far-off values are refused too.
  const std::vector<int> days = {-32768, -1, 0, 1, 2, 27, 28, 29, 30, 31, 32, 100, 32767};
  const std::vector<int> months = {-32768, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 32767};
  for (int year = kMinYear; year <= kMaxYear; ++year) {
    for (int month : months) {
      for (int day : days) {
        // The month is tested first: && stops there for month 0 or 13, so ModelMonthLength never
        // reads outside its table.
        const bool valid =
            month >= 1 && month <= 12 && day >= 1 && day <= ModelMonthLength(month, year);
        ASSERT_EQ(IsValidDate(I16(day), I16(month), I16(year)), valid ? kTrue : kFalse)
            << day << "." << month << "." << year;
      }
    }
  }
}

struct LengthCase {
  std::string label;
  int month, year;
  std::int16_t expected;
};

TEST(DaysInMonth, EdgeCases) {
  const std::vector<LengthCase> cases = {
      {"February 1500", 2, 1500, 29},     {"February 1600", 2, 1600, 29},
      {"February 2000", 2, 2000, 29},     {"February 1 BC", 2, 0, 29},
      {"February 4713 BC", 2, -4712, 29}, {"February 1700", 2, 1700, 28},
      {"February 1900", 2, 1900, 28},     {"February 2 BC", 2, -1, 28},
      {"February 3000", 2, 3000, 28},     {"October 1582", 10, 1582, 21},
      {"November 1582", 11, 1582, 30},    {"September 1582", 9, 1582, 30},
      {"October 1581", 10, 1581, 31},     {"October 1583", 10, 1583, 31},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(DaysInMonth(I16(c.month), I16(c.year)), c.expected);
  }
}

TEST(DaysInMonth, EveryMonthOfEveryYear) {
  for (int year = kMinYear; year <= kMaxYear; ++year) {
    for (int month = 1; month <= 12; ++month) {
      // October 1582 has 31 - 10 = 21 days, as the 5th to the 14th were dropped. DaysInMonth
      // leaves them out although IsValidDate accepts them.
      const int expected = ModelMonthLength(month, year) - (month == 10 && year == 1582 ? 10 : 0);
      ASSERT_EQ(DaysInMonth(I16(month), I16(year)), expected) << month << "/" << year;
    }
  }
}

TEST(DaysInMonth, MonthOutsideOneToTwelveHasNoDays) {
  // The year limits serve for the month as well, both being 16-bit arguments.
  for (int month = kMinYear; month <= kMaxYear; ++month) {
    if (month >= 1 && month <= 12) {
      continue;
    }
    // A few years stand in for all of them. 1582 is included because one of its months has a
    // special length.
    for (int year : {-32768, -4712, 1582, 2000, 32767}) {
      ASSERT_EQ(DaysInMonth(I16(month), I16(year)), 0) << month << "/" << year;
    }
  }
}

}  // namespace

// Every day of the system's range, 1 January 4713 BC to 31 December 3000, against ICU's
// icu::GregorianCalendar under each of a set of reforms: the same hybrid calendar, its change
// set with setGregorianChange to the reform's first Gregorian day (the default is its own
// 15 October 1582), in GMT, with UCAL_EXTENDED_YEAR as the astronomical year and
// UCAL_JULIAN_DAY as the whole day number n whose midnight is our n - 0.5. Checks each day's
// DateText, its round trip through DateToJulianDay and its validity, and each month's
// FirstWeekday, DaysInMonth, FirstDayOfMonth and DateExists for days 1 to 31 (from the days
// ICU gives the month), and each year's IsLeapYear (whether ICU's February has a 29th).
#include <gtest/gtest.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "calendar_math/calendar_math.h"

namespace {

using calendar_math::DateExists;
using calendar_math::DateToJulianDay;
using calendar_math::DaysInMonth;
using calendar_math::FirstDayOfMonth;
using calendar_math::FirstWeekday;
using calendar_math::IsLeapYear;
using calendar_math::IsValidDate;
using calendar_math::JulianDay;
using calendar_math::JulianDayToDate;

// Day numbers that cover the range in every calendar: 1 January 4713 BC is day 0 in the Julian
// calendar and day 38 in the Gregorian one; 31 December 3000 is day 2817152 in the Gregorian
// calendar and 21 days later in the Julian one. Days of other years are skipped.
constexpr std::int32_t kFirstDayNumber = 0;
constexpr std::int32_t kLastDayNumber = 2817152 + 21;
constexpr int kFirstYear = -4712;
constexpr int kLastYear = 3000;
constexpr double kUnixEpochDayNumber = 2440588.0;
constexpr double kMillisecondsPerDay = 86400000.0;
constexpr int kMaxReportedFailures = 10;

std::int16_t I16(int v) {
  return static_cast<std::int16_t>(v);
}

struct Date {
  int day, month, year;
};

struct Reform {
  const char* label;
  JulianDay reform;  // the first Gregorian day's midnight
  Date lastJulian;   // the change's two days; zero for one calendar everywhere
  Date firstGregorian;
};

std::ostream& operator<<(std::ostream& out, const Reform& r) {
  return out << r.label;
}

JulianDay Gregorian(const Date& date) {
  return DateToJulianDay(I16(date.day), I16(date.month), I16(date.year),
                         calendar_math::kGregorianEverywhere);
}

Reform Change(const char* label, const Date& lastJulian, const Date& firstGregorian) {
  return Reform{label, Gregorian(firstGregorian), lastJulian, firstGregorian};
}

// The reforms checked: the default, two countries' (a month's middle, a month's beginning),
// either calendar everywhere, one that crosses a year's end and one across the end of a
// February whose 29th only the Julian calendar has, near the latest allowed change.
const Reform kReforms[] = {
    Change("default", {4, 10, 1582}, {15, 10, 1582}),
    Change("GB", {2, 9, 1752}, {14, 9, 1752}),
    Change("RU", {31, 1, 1918}, {14, 2, 1918}),
    {"Julian", calendar_math::kJulianEverywhere, {}, {}},
    {"Gregorian", calendar_math::kGregorianEverywhere, {}, {}},
    Change("across_a_year_end", {25, 12, 1582}, {5, 1, 1583}),
    Change("across_February_3000", {17, 2, 3000}, {10, 3, 3000}),
};

// A month as ICU walked it: the weekday and number of its first day (0 = Sunday), its number
// of days and which days 1 to 31 it has.
struct MonthSeen {
  int year = 0;
  int month = 0;
  int first_weekday = -1;
  int first_day = 0;
  int days = 0;
  std::uint32_t day_set = 0;  // bit d for day d
};

class IcuExhaustive : public ::testing::TestWithParam<Reform> {
 protected:
  void SetUp() override {
    UErrorCode status = U_ZERO_ERROR;
    calendar_ = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(),
                                                         icu::Locale::getRoot(), status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    reform_ = GetParam().reform;
    ASSERT_NO_FATAL_FAILURE(SetChange(GetParam()));
  }

  // Sets ICU's change to the reform and checks that its two days are the row's. ICU takes the
  // change as milliseconds from 1970, but (ICU 72) compares the day that it counts from 1970
  // with the Julian day number of the date it converts; where the change so set falls
  // elsewhere, it is set as the Julian day number in days from 1970, the form ICU compares.
  void SetChange(const Reform& row) {
    UErrorCode status = U_ZERO_ERROR;
    if (row.reform == calendar_math::kJulianEverywhere ||
        row.reform == calendar_math::kGregorianEverywhere) {
      calendar_->setGregorianChange(
          row.reform == calendar_math::kJulianEverywhere ? U_DATE_MAX : U_DATE_MIN, status);
      ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
      return;
    }
    const double day_number = row.reform + 0.5;
    for (const double days_from_1970 : {day_number - kUnixEpochDayNumber, day_number}) {
      calendar_->setGregorianChange(days_from_1970 * kMillisecondsPerDay, status);
      ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
      if (IcuDateIs(day_number - 1.0, row.lastJulian) &&
          IcuDateIs(day_number, row.firstGregorian)) {
        return;
      }
    }
    FAIL() << "ICU's calendar does not change from " << row.lastJulian.day << "."
           << row.lastJulian.month << "." << row.lastJulian.year << " to " << row.firstGregorian.day
           << "." << row.firstGregorian.month << "." << row.firstGregorian.year;
  }

  // Whether ICU gives the day numbered n as date.
  bool IcuDateIs(double n, const Date& date) {
    return MoveTo(static_cast<std::int32_t>(n)) && year_ == date.year && month_ == date.month &&
           day_ == date.day;
  }

  // Moves ICU to the day numbered n; false (with a failure) if ICU reports an error.
  bool MoveTo(std::int32_t n) {
    UErrorCode status = U_ZERO_ERROR;
    calendar_->setTime((static_cast<double>(n) - kUnixEpochDayNumber) * kMillisecondsPerDay,
                       status);
    year_ = calendar_->get(UCAL_EXTENDED_YEAR, status);
    month_ = calendar_->get(UCAL_MONTH, status) + 1;
    day_ = calendar_->get(UCAL_DATE, status);
    weekday_ = calendar_->get(UCAL_DAY_OF_WEEK, status) - UCAL_SUNDAY;
    day_number_ = calendar_->get(UCAL_JULIAN_DAY, status);
    if (U_FAILURE(status)) {
      ADD_FAILURE() << "ICU failed at day " << n << ": " << u_errorName(status);
      return false;
    }
    return true;
  }

  // Records a failure, printing only the first few of them.
  void Fail(const std::string& what) {
    if (++failures_ <= kMaxReportedFailures) {
      ADD_FAILURE() << what;
    }
  }

  void CheckDay(std::int32_t n) {
    const double jd = static_cast<double>(n) - 0.5;
    if (day_number_ != n) {
      Fail("ICU's UCAL_JULIAN_DAY is " + std::to_string(day_number_) + " for day " +
           std::to_string(n));
    }
    char expected[32];
    std::snprintf(expected, sizeof expected, "%5d%2d%2d", year_, month_, day_);
    const std::string text = JulianDayToDate(jd, reform_);
    if (text != expected) {
      Fail("JulianDayToDate(" + std::to_string(jd) + ") is \"" + text + "\", ICU \"" + expected +
           "\"");
    }
    const double back = DateToJulianDay(I16(day_), I16(month_), I16(year_), reform_);
    if (back != jd) {
      Fail("DateToJulianDay of " + std::string(expected) + " is " + std::to_string(back) +
           ", ICU " + std::to_string(jd));
    }
    if (IsValidDate(I16(day_), I16(month_), I16(year_), reform_) != -1) {
      Fail(std::string(expected) + " is not a valid date");
    }
  }

  void CheckMonth(const MonthSeen& m) {
    const std::int16_t month = I16(m.month);
    const std::int16_t year = I16(m.year);
    const int weekday = FirstWeekday(month, year, reform_);
    const int days = DaysInMonth(month, year, reform_);
    const int first = FirstDayOfMonth(month, year, reform_);
    ++months_checked_;
    const std::string name = "month " + std::to_string(m.month) + "/" + std::to_string(m.year);
    if (weekday != m.first_weekday || days != m.days || first != m.first_day) {
      Fail(name + ": FirstWeekday " + std::to_string(weekday) + " (ICU " +
           std::to_string(m.first_weekday) + "), DaysInMonth " + std::to_string(days) + " (ICU " +
           std::to_string(m.days) + "), FirstDayOfMonth " + std::to_string(first) + " (ICU " +
           std::to_string(m.first_day) + ")");
    }
    for (int day = 1; day <= 31; ++day) {
      const bool seen = (m.day_set >> day & 1U) != 0;
      if ((DateExists(I16(day), month, year, reform_) == -1) != seen) {
        Fail(name + ": DateExists of day " + std::to_string(day) + " is not " +
             (seen ? "-1" : "0"));
      }
    }
    if (m.month == 2) {
      const bool leap = (m.day_set >> 29 & 1U) != 0;
      if ((IsLeapYear(year, reform_) == -1) != leap) {
        Fail("IsLeapYear(" + std::to_string(m.year) + ") is not " + (leap ? "-1" : "0"));
      }
    }
  }

  std::unique_ptr<icu::GregorianCalendar> calendar_;
  JulianDay reform_ = calendar_math::kDefaultReform;
  int year_ = 0, month_ = 0, day_ = 0, weekday_ = 0;
  std::int32_t day_number_ = 0;
  int failures_ = 0;
  int months_checked_ = 0;
};

TEST_P(IcuExhaustive, EveryDayAndEveryMonthOfTheRange) {
  MonthSeen current;
  for (std::int32_t n = kFirstDayNumber; n <= kLastDayNumber; ++n) {
    if (!MoveTo(n)) {
      return;
    }
    if (year_ < kFirstYear || year_ > kLastYear) {
      continue;
    }
    CheckDay(n);
    if (year_ != current.year || month_ != current.month) {
      if (current.days != 0) {
        CheckMonth(current);
      }
      current = MonthSeen{year_, month_, weekday_, day_, 0, 0};
    }
    ++current.days;
    current.day_set |= 1U << day_;
  }
  CheckMonth(current);
  EXPECT_EQ(failures_, 0) << failures_ << " mismatches in all";
  EXPECT_EQ(months_checked_, (kLastYear - kFirstYear + 1) * 12);
}

INSTANTIATE_TEST_SUITE_P(Reforms, IcuExhaustive, ::testing::ValuesIn(kReforms),
                         [](const ::testing::TestParamInfo<Reform>& row) {
                           return std::string(row.param.label);
                         });

}  // namespace

// Every day of the system's range, 1 January 4713 BC (-0.5) to 31 December 3000 (2817151.5),
// against ICU's icu::GregorianCalendar: the same hybrid calendar (its default change is
// 15 October 1582), in GMT, with UCAL_EXTENDED_YEAR as the astronomical year and
// UCAL_JULIAN_DAY as the whole day number n whose midnight is our n - 0.5. Checks each day's
// DateText and its round trip through DateToJulianDay, and each month's FirstWeekday and
// DaysInMonth (the month's length counted from the days that ICU gives it).
#include <gtest/gtest.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "calendar_math/calendar_math.h"

namespace {

using calendar_math::DateToJulianDay;
using calendar_math::DaysInMonth;
using calendar_math::FirstWeekday;
using calendar_math::JulianDayToDate;

constexpr std::int32_t kFirstDayNumber = 0;       // 1 January 4713 BC
constexpr std::int32_t kLastDayNumber = 2817152;  // 31 December 3000
constexpr double kUnixEpochDayNumber = 2440588.0;
constexpr double kMillisecondsPerDay = 86400000.0;
constexpr int kMaxReportedFailures = 10;

std::int16_t I16(int v) {
  return static_cast<std::int16_t>(v);
}

// A month as ICU walked it: the weekday of its 1st (0 = Sunday) and its number of days.
struct MonthSeen {
  int year = 0;
  int month = 0;
  int first_weekday = -1;
  int days = 0;
};

class IcuExhaustive : public ::testing::Test {
 protected:
  void SetUp() override {
    UErrorCode status = U_ZERO_ERROR;
    calendar_ = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(),
                                                         icu::Locale::getRoot(), status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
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

  void CheckMonth(const MonthSeen& m) {
    const int weekday = FirstWeekday(I16(m.month), I16(m.year));
    const int days = DaysInMonth(I16(m.month), I16(m.year));
    ++months_checked_;
    if (weekday != m.first_weekday || days != m.days) {
      Fail("month " + std::to_string(m.month) + "/" + std::to_string(m.year) + ": FirstWeekday " +
           std::to_string(weekday) + " (ICU " + std::to_string(m.first_weekday) +
           "), DaysInMonth " + std::to_string(days) + " (ICU " + std::to_string(m.days) + ")");
    }
  }

  std::unique_ptr<icu::GregorianCalendar> calendar_;
  int year_ = 0, month_ = 0, day_ = 0, weekday_ = 0;
  std::int32_t day_number_ = 0;
  int failures_ = 0;
  int months_checked_ = 0;
};

TEST_F(IcuExhaustive, EveryDayAndEveryMonthOfTheRange) {
  MonthSeen current;
  for (std::int32_t n = kFirstDayNumber; n <= kLastDayNumber; ++n) {
    if (!MoveTo(n)) {
      return;
    }
    const double jd = static_cast<double>(n) - 0.5;
    if (day_number_ != n) {
      Fail("ICU's UCAL_JULIAN_DAY is " + std::to_string(day_number_) + " for day " +
           std::to_string(n));
    }
    char expected[32];
    std::snprintf(expected, sizeof expected, "%5d%2d%2d", year_, month_, day_);
    const std::string text = JulianDayToDate(jd);
    if (text != expected) {
      Fail("JulianDayToDate(" + std::to_string(jd) + ") is \"" + text + "\", ICU \"" + expected +
           "\"");
    }
    const double back = DateToJulianDay(I16(day_), I16(month_), I16(year_));
    if (back != jd) {
      Fail("DateToJulianDay of " + std::string(expected) + " is " + std::to_string(back) +
           ", ICU " + std::to_string(jd));
    }
    if (year_ != current.year || month_ != current.month) {
      if (current.days != 0) {
        CheckMonth(current);
      }
      current = MonthSeen{year_, month_, -1, 0};
    }
    if (day_ == 1) {
      current.first_weekday = weekday_;
    }
    ++current.days;
  }
  CheckMonth(current);
  EXPECT_EQ(failures_, 0) << failures_ << " mismatches in all";
  EXPECT_EQ(months_checked_, (3000 + 4712 + 1) * 12);
}

}  // namespace

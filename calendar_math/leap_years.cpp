// Leap years, date validity, the days that exist and month lengths, for astronomical 16-bit
// years under a reform given as the JulianDay of the first Gregorian day. Truth values are -1
// and 0. Under the default reform the month length is counted down through the validity rules;
// under any other it is the count of the month's days that exist. There is no table of month
// lengths.
#include <cstdint>

#include "calendar_math/calendar_math.h"
#include "calendar_math/civil_date.h"

namespace calendar_math {
namespace {

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// The default reform: the first year of the Gregorian leap-year rule, and the reform month
// with its lost days.
constexpr int kFirstGregorianLeapRuleYear = 1600;
constexpr int kReformYear = 1582;
constexpr int kReformMonth = 10;
constexpr int kDaysDroppedByReform = 10;

constexpr int kLongestMonth = 31;
constexpr int kShortestMonth = 28;
constexpr std::int16_t kDaysOfNoMonth = 0;
constexpr std::int16_t kFirstDay = 1;

bool IsJulianLeapYear(int year) {
  return year % 4 == 0;  // truncating: the remainder carries the year's sign
}

bool IsGregorianLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Whether a date that the validity rules accept is one that the reform drops: read as
// Gregorian it falls before the reform, so it is taken as Julian, and as Julian it falls on or
// after the reform.
bool IsDroppedDate(std::int16_t day, std::int16_t month, std::int16_t year, JulianDay reform) {
  return !IsGregorianDay(DateToJulianDay(day, month, year, kGregorianEverywhere), reform) &&
         IsGregorianDay(DateToJulianDay(day, month, year, kJulianEverywhere), reform);
}

}  // namespace

std::int16_t IsLeapYear(std::int16_t year, JulianDay reform) {
  if (reform == kDefaultReform) {
    if (!IsJulianLeapYear(year)) {
      return kFalse;
    }
    if (year >= kFirstGregorianLeapRuleYear && year % 100 == 0 && year % 400 != 0) {
      return kFalse;
    }
    return kTrue;
  }
  // 29 February read as Gregorian (1 March in a common year) on or after the reform: the
  // Gregorian rule. Otherwise the Julian one, unless the reform drops the day.
  if (IsGregorianDay(DateToJulianDay(29, 2, year, kGregorianEverywhere), reform)) {
    return IsGregorianLeapYear(year) ? kTrue : kFalse;
  }
  const bool kept = !IsGregorianDay(DateToJulianDay(29, 2, year, kJulianEverywhere), reform);
  return IsJulianLeapYear(year) && kept ? kTrue : kFalse;
}

std::int16_t IsValidDate(std::int16_t day, std::int16_t month, std::int16_t year,
                         JulianDay reform) {
  // All five rules are evaluated on every call, IsLeapYear included, by design.
  std::int16_t valid = kTrue;
  if (day > 31 || day < 1) {
    valid = kFalse;
  }
  if (month > 12 || month < 1) {
    valid = kFalse;
  }
  if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) {
    valid = kFalse;
  }
  if (month == 2 && day > 29) {
    valid = kFalse;
  }
  const std::int16_t leap = IsLeapYear(year, reform);
  if (month == 2 && day > 28 && leap == kFalse) {
    valid = kFalse;
  }
  return valid;
}

std::int16_t DateExists(std::int16_t day, std::int16_t month, std::int16_t year, JulianDay reform) {
  if (IsValidDate(day, month, year, reform) == kFalse) {
    return kFalse;
  }
  return IsDroppedDate(day, month, year, reform) ? kFalse : kTrue;
}

std::int16_t DaysInMonth(std::int16_t month, std::int16_t year, JulianDay reform) {
  if (reform != kDefaultReform) {
    int days = 0;
    for (int d = 1; d <= kLongestMonth; ++d) {
      days += DateExists(static_cast<std::int16_t>(d), month, year, reform) != kFalse ? 1 : 0;
    }
    return static_cast<std::int16_t>(days);
  }
  // The count-down tests 31, 30, 29 and 28; day 28 passes for every month 1-12, so only a
  // month outside 1-12 runs out of tests, and it has no days.
  for (int d = kLongestMonth; d >= kShortestMonth; --d) {
    if (IsValidDate(static_cast<std::int16_t>(d), month, year) != kFalse) {
      if (month == kReformMonth && year == kReformYear) {
        d -= kDaysDroppedByReform;
      }
      return static_cast<std::int16_t>(d);
    }
  }
  return kDaysOfNoMonth;
}

std::int16_t FirstDayOfMonth(std::int16_t month, std::int16_t year, JulianDay reform) {
  if (reform == kDefaultReform) {
    return kFirstDay;  // October 1582 loses its middle, every other month nothing
  }
  for (int d = 1; d <= kLongestMonth; ++d) {
    if (DateExists(static_cast<std::int16_t>(d), month, year, reform) != kFalse) {
      return static_cast<std::int16_t>(d);
    }
  }
  return kFirstDay;
}

}  // namespace calendar_math

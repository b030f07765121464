// Leap years, date validity and month lengths, for astronomical 16-bit years.
// Truth values are -1 and 0. The month length is counted down through the validity rules; there
// is no table of month lengths.
#include <cstdint>

#include "calendar_math/calendar_math.h"

namespace calendar_math {
namespace {

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// The first year of the Gregorian leap-year rule, and the reform month with its lost days.
constexpr int kFirstGregorianLeapRuleYear = 1600;
constexpr int kReformYear = 1582;
constexpr int kReformMonth = 10;
constexpr int kDaysDroppedByReform = 10;

constexpr int kLongestMonth = 31;
constexpr int kShortestMonth = 28;
constexpr std::int16_t kDaysOfNoMonth = 0;

}  // namespace

std::int16_t IsLeapYear(std::int16_t year) {
  const int y = year;  // remainders below truncate, so they carry the year's sign
  if (y % 4 != 0) {
    return kFalse;
  }
  if (y >= kFirstGregorianLeapRuleYear && y % 100 == 0 && y % 400 != 0) {
    return kFalse;
  }
  return kTrue;
}

std::int16_t IsValidDate(std::int16_t day, std::int16_t month, std::int16_t year) {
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
  const std::int16_t leap = IsLeapYear(year);
  if (month == 2 && day > 28 && leap == kFalse) {
    valid = kFalse;
  }
  return valid;
}

std::int16_t DaysInMonth(std::int16_t month, std::int16_t year) {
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

}  // namespace calendar_math

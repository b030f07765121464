// The three fixed days of each month and the inclusive count back from them. In a leap year
// February's extra day is the doubled sixth before the Kalends of March, 25 February (the
// reckoning of Reingold and Dershowitz), so the days up to 24 February count as in a common
// year. Counts stay below 20 and fit any width.
#include "chronology/roman_date.h"

namespace chronology {
namespace {

using calendar_math::CivilDate;

constexpr std::int16_t kFebruary = 2;
constexpr std::int16_t kMarch = 3;
constexpr std::int16_t kJuly = 7;
constexpr std::int16_t kAugust = 8;
constexpr std::int16_t kDecember = 12;
constexpr std::int16_t kBissextileDay = 25;  // 25 February in a leap year, a.d. bis VI Kal.
constexpr std::int16_t kBissextileCount = 6;
constexpr std::int16_t kLastYearOfQuinctilis = -44;  // 45 BC: July is named in 44 BC
constexpr std::int16_t kLastYearOfSextilis = -8;     // 9 BC: August is named in 8 BC

bool IsLongMonth(std::int16_t month) {  // March, May, July, October: Nones 7, Ides 15
  return month == 3 || month == 5 || month == 7 || month == 10;
}

std::int16_t NonesOf(std::int16_t month) {
  return IsLongMonth(month) ? 7 : 5;
}
std::int16_t IdesOf(std::int16_t month) {
  return IsLongMonth(month) ? 15 : 13;
}

bool HasLeapDay(std::int16_t year, calendar_math::JulianDay reform) {
  return calendar_math::IsLeapYear(year, reform) != 0;
}

// The month's full length under the year's leap rule, the days a reform drops included.
std::int16_t FullLength(std::int16_t month, std::int16_t year, calendar_math::JulianDay reform) {
  constexpr std::int16_t kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leapDay = month == kFebruary && HasLeapDay(year, reform);
  return static_cast<std::int16_t>(kLengths[month - 1] + (leapDay ? 1 : 0));
}

bool HasOldName(std::int16_t month, std::int16_t year) {
  return (month == kJuly && year <= kLastYearOfQuinctilis) ||
         (month == kAugust && year <= kLastYearOfSextilis);
}

}  // namespace

RomanDate RomanDateOf(const CivilDate& date, calendar_math::JulianDay reform) {
  RomanDate roman;
  const std::int16_t nones = NonesOf(date.month);
  const std::int16_t ides = IdesOf(date.month);
  roman.month = date.month;
  if (date.day == 1) {
    roman.count = 1;
  } else if (date.day <= nones) {
    roman.kind = RomanDay::kNonae;
    roman.count = static_cast<std::int16_t>(nones + 1 - date.day);
  } else if (date.day <= ides) {
    roman.kind = RomanDay::kIdus;
    roman.count = static_cast<std::int16_t>(ides + 1 - date.day);
  } else {
    roman.month = static_cast<std::int16_t>(date.month % kDecember + 1);
    std::int16_t length = FullLength(date.month, date.year, reform);
    if (length == 29 && date.day <= kBissextileDay) {
      length = 28;  // the doubled day comes after them
      roman.bissextile = date.day == kBissextileDay;
    }
    roman.count = static_cast<std::int16_t>(length + 2 - date.day);
  }
  roman.oldName = HasOldName(roman.month, date.year);
  return roman;
}

bool CivilDateOfRoman(const RomanDate& roman, std::int16_t year, CivilDate& date,
                      calendar_math::JulianDay reform) {
  if (roman.month < 1 || roman.month > kDecember || roman.count < 1) {
    return false;
  }
  CivilDate found{0, roman.month, year};
  if (roman.count == 1 && roman.kind == RomanDay::kKalendae && !roman.bissextile) {
    found.day = 1;
  } else if (roman.kind == RomanDay::kNonae && !roman.bissextile) {
    if (roman.count >= NonesOf(roman.month)) {  // the Nones' count ends at the 2nd
      return false;
    }
    found.day = static_cast<std::int16_t>(NonesOf(roman.month) + 1 - roman.count);
  } else if (roman.kind == RomanDay::kIdus && !roman.bissextile) {
    if (roman.count > IdesOf(roman.month) - NonesOf(roman.month)) {
      return false;
    }
    found.day = static_cast<std::int16_t>(IdesOf(roman.month) + 1 - roman.count);
  } else if (roman.kind == RomanDay::kKalendae) {
    found.month = roman.month == 1 ? kDecember : static_cast<std::int16_t>(roman.month - 1);
    std::int16_t length = FullLength(found.month, year, reform);
    const bool leapFebruary = length == 29;
    if (roman.bissextile && !(leapFebruary && roman.count == kBissextileCount)) {
      return false;
    }
    if (leapFebruary && (roman.count > kBissextileCount ||
                         (roman.count == kBissextileCount && !roman.bissextile))) {
      length = 28;  // a.d. VI and earlier count as in a common year
    }
    found.day = static_cast<std::int16_t>(length + 2 - roman.count);
    if (found.day <= IdesOf(found.month)) {  // those days count to the Ides
      return false;
    }
  } else {
    return false;  // bis names only a day before the Kalends
  }
  if (!calendar_math::DateExists(found.day, found.month, found.year, reform)) {
    return false;
  }
  date = found;
  return true;
}

}  // namespace chronology

// The three fixed days of each month and the inclusive count back from them. In a leap year
// February's extra day is the doubled sixth before the Kalends of March, 25 February (the
// reckoning of Reingold and Dershowitz), so the days up to 24 February count as in a common
// year. Counts stay below 20 and fit any width.
#include "chronology/roman_date.h"

namespace chronology {
namespace {

using calendar_math::CivilDate;

constexpr std::int16_t kFebruary = 2;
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

// The month's full length in the Julian or the Gregorian calendar, whatever the reform drops.
std::int16_t FullLength(std::int16_t month, std::int16_t year, bool gregorian) {
  constexpr std::int16_t kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const calendar_math::JulianDay calendar =
      gregorian ? calendar_math::kGregorianEverywhere : calendar_math::kJulianEverywhere;
  const bool leapDay = month == kFebruary && calendar_math::IsLeapYear(year, calendar) != 0;
  return static_cast<std::int16_t>(kLengths[month - 1] + (leapDay ? 1 : 0));
}

bool HasOldName(std::int16_t month, std::int16_t year) {
  return (month == kJuly && year <= kLastYearOfQuinctilis) ||
         (month == kAugust && year <= kLastYearOfSextilis);
}

// The date that roman names in the year when its month is counted in the Julian or the
// Gregorian calendar; false when the count is not one the month has.
bool NamedDate(const RomanDate& roman, std::int16_t year, bool gregorian, CivilDate& date) {
  if (roman.month < 1 || roman.month > kDecember || roman.count < 1) {
    return false;
  }
  date = {0, roman.month, year};
  if (roman.count == 1 && roman.kind == RomanDay::kKalendae && !roman.bissextile) {
    date.day = 1;
  } else if (roman.kind == RomanDay::kNonae && !roman.bissextile) {
    if (roman.count >= NonesOf(roman.month)) {  // the Nones' count ends at the 2nd
      return false;
    }
    date.day = static_cast<std::int16_t>(NonesOf(roman.month) + 1 - roman.count);
  } else if (roman.kind == RomanDay::kIdus && !roman.bissextile) {
    if (roman.count > IdesOf(roman.month) - NonesOf(roman.month)) {
      return false;
    }
    date.day = static_cast<std::int16_t>(IdesOf(roman.month) + 1 - roman.count);
  } else if (roman.kind == RomanDay::kKalendae) {
    date.month = roman.month == 1 ? kDecember : static_cast<std::int16_t>(roman.month - 1);
    std::int16_t length = FullLength(date.month, year, gregorian);
    const bool leapFebruary = length == 29;
    if (roman.bissextile && !(leapFebruary && roman.count == kBissextileCount)) {
      return false;
    }
    if (leapFebruary && (roman.count > kBissextileCount ||
                         (roman.count == kBissextileCount && !roman.bissextile))) {
      length = 28;  // a.d. VI and earlier count as in a common year
    }
    date.day = static_cast<std::int16_t>(length + 2 - roman.count);
    if (date.day <= IdesOf(date.month)) {  // those days count to the Ides
      return false;
    }
  } else {
    return false;  // bis names only a day before the Kalends
  }
  return true;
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
    const bool gregorian =
        calendar_math::IsGregorianDay(calendar_math::JulianDayOf(date, reform), reform);
    std::int16_t length = FullLength(date.month, date.year, gregorian);
    roman.bissextile = length == 29 && date.day == kBissextileDay;
    if (length == 29 && date.day < kBissextileDay) {
      length = 28;  // the doubled day comes after them
    }
    roman.count = static_cast<std::int16_t>(length + 2 - date.day);
  }
  roman.oldName = HasOldName(roman.month, date.year);
  return roman;
}

bool CivilDateOfRoman(const RomanDate& roman, std::int16_t year, CivilDate& date,
                      calendar_math::JulianDay reform) {
  // The month's calendar decides February's length: the date is the one named in a calendar
  // that is in force on it.
  for (const bool gregorian : {false, true}) {
    CivilDate found;
    if (NamedDate(roman, year, gregorian, found) &&
        calendar_math::DateExists(found.day, found.month, found.year, reform) != 0 &&
        calendar_math::IsGregorianDay(calendar_math::JulianDayOf(found, reform), reform) ==
            gregorian) {
      date = found;
      return true;
    }
  }
  return false;
}

}  // namespace chronology

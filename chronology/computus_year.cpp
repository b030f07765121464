// The letters are fixed to the dates of a common year (29 February shares the letter of the day
// after 28 February's, so a leap year's later Sundays carry the letter before); the letter of a
// stretch of the year is that of its first Sunday. A year has at most three stretches: from
// 1 January, from 1 March in a leap year, from the reform's first day.
#include "chronology/computus_year.h"

#include <algorithm>
#include <cmath>

#include "calendar_math/civil_date.h"

namespace chronology {
namespace {

using calendar_math::CivilDate;
using calendar_math::JulianDay;

constexpr int kWeek = 7;
constexpr int kLunarCycle = 19;

// The days of a common year before each month's first.
constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// The letter of the date, 0 (A) to 6 (G); 29 February counts as day 60, with 1 March.
int LetterOf(const CivilDate& date) {
  return (kDaysBeforeMonth[date.month - 1] + date.day - 1) % kWeek;
}

// The days from jd to the first Sunday on or after it, 0 to 6.
int DaysToSunday(JulianDay jd) {
  return (kWeek - calendar_math::WeekdayOf(jd)) % kWeek;
}

// The letter of the Sundays from the day of jd on, while the calendar and the leap day stay.
int LetterFrom(JulianDay jd, JulianDay reform) {
  return (LetterOf(calendar_math::CivilDateOf(jd, reform)) + DaysToSunday(jd)) % kWeek;
}

}  // namespace

DominicalLetters DominicalLettersOf(std::int16_t year, JulianDay reform) {
  std::array<JulianDay, 3> starts{};
  int stretches = 0;
  JulianDay firstGregorian = calendar_math::kJulianEverywhere;  // in the year, or never
  starts[stretches++] = calendar_math::JulianDayOf({1, 1, year}, reform);
  if (calendar_math::DateExists(29, 2, year, reform) != 0) {
    starts[stretches++] = calendar_math::JulianDayOf({1, 3, year}, reform);
  }
  if (std::isfinite(reform)) {
    const JulianDay midnight = std::floor(reform + 0.5) - 0.5;  // of the reform's day
    if (calendar_math::CivilDateOf(midnight, reform).year == year && midnight > starts[0]) {
      firstGregorian = midnight;
      starts[stretches++] = firstGregorian;
      std::sort(starts.begin(), starts.begin() + stretches);
    }
  }
  DominicalLetters result;
  for (int i = 0; i < stretches; ++i) {
    if (i + 1 < stretches && starts[i] + DaysToSunday(starts[i]) >= starts[i + 1]) {
      continue;  // no Sunday before the next stretch
    }
    const int letter = LetterFrom(starts[i], reform);
    if (result.count == 0 || result.letters[result.count - 1] != letter) {
      if (result.fromReform == 0 && starts[i] >= firstGregorian) {
        result.fromReform = result.count;
      }
      result.letters[result.count++] = letter;
    }
  }
  return result;
}

std::int16_t GoldenNumber(std::int16_t year) {
  return static_cast<std::int16_t>((year % kLunarCycle + kLunarCycle) % kLunarCycle + 1);
}

}  // namespace chronology

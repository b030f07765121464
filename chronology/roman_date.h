// The Roman date of a day: the count of days, inclusive, to the next Kalends (the 1st), Nones
// (the 5th, or 7th) or Ides (the 13th, or 15th), with the month that names it; and back.
// Dates are civil dates in the calendar in force (astronomical years, months from 1), under a
// reform given as the JulianDay of the first Gregorian day.
#pragma once

#include <cstdint>

#include "calendar_math/civil_date.h"

namespace chronology {

enum class RomanDay { kKalendae, kNonae, kIdus };

// count 1 is the day itself (Kal. Oct.), 2 the day before (prid.), 3 to 19 ante diem (a.d. IV
// Non. Mart.). month (1-12) names the Kalends, Nones or Ides: after the Ides of December the
// Kalends of January, without a change of year. bissextile marks 25 February of a leap year
// (a.d. bis VI Kal. Mart.; 24 February is a.d. VI), and oldName the names Quint. (month 7,
// before 44 BC) and Sext. (month 8, before 8 BC).
struct RomanDate {
  std::int16_t count = 0;
  RomanDay kind = RomanDay::kKalendae;
  std::int16_t month = 0;
  bool bissextile = false;
  bool oldName = false;
  bool operator==(const RomanDate&) const = default;
};

// The Roman date of a date that exists under reform, counted on the full month lengths of the
// calendar the day is in (the days a reform drops are counted, as its writers counted them).
RomanDate RomanDateOf(const calendar_math::CivilDate& date,
                      calendar_math::JulianDay reform = calendar_math::kDefaultReform);

// The civil date that a document of the year writes as roman (its oldName is not read; the
// year is the day's own, so a day before the Kalends of January lies in December). False, with
// date untouched, when the count is not one the month has (0, V Non. Apr., XX Kal. Feb., bis
// outside a.d. VI Kal. Mart. of a leap year) or the day does not exist under reform.
bool CivilDateOfRoman(const RomanDate& roman, std::int16_t year, calendar_math::CivilDate& date,
                      calendar_math::JulianDay reform = calendar_math::kDefaultReform);

}  // namespace chronology

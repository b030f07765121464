// A week belongs to the year of its Thursday, and is counted from the Thursday of that year's
// first week: both follow from the weekday and the Gregorian year of one day.
#include "chronology/iso_week.h"

#include <cmath>

#include "calendar_math/civil_date.h"

namespace chronology {

namespace {
constexpr int kWeek = 7;
constexpr int kThursday = 4;  // WeekdayOf counts 0 Sunday to 6 Saturday
}  // namespace

IsoWeek IsoWeekOf(calendar_math::JulianDay jd) {
  const calendar_math::JulianDay midnight = std::floor(jd + 0.5) - 0.5;
  const int fromMonday = (calendar_math::WeekdayOf(midnight) + kWeek - 1) % kWeek;  // 0 to 6
  const calendar_math::JulianDay thursday = midnight - fromMonday + (kThursday - 1);
  const std::int16_t year =
      calendar_math::CivilDateOf(thursday, calendar_math::kGregorianEverywhere).year;
  const calendar_math::JulianDay january1 =
      calendar_math::JulianDayOf({1, 1, year}, calendar_math::kGregorianEverywhere);
  // 0 to 364 days from 1 January to a Thursday of the same year.
  const auto week = static_cast<std::int16_t>(static_cast<int>(thursday - january1) / kWeek + 1);
  return {year, week};
}

}  // namespace chronology

// ISO weeks: every day of the range against the ordinal-date formula (week = (ordinal -
// weekday + 10) / 7, corrected into the year before or after), on a proleptic Gregorian date
// worked out here from the day number alone.
#include "chronology/iso_week.h"

#include <gtest/gtest.h>

#include "tests/chronology/walk.h"

namespace {

long FloorDiv(long a, long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

bool IsGregorianLeap(long y) {
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// The proleptic Gregorian year and day of the year (1-366) of day number n (the Julian day at
// noon), by days counted from 1 March of year 0 in 400-year eras.
void GregorianOrdinal(long n, long& year, int& ordinal) {
  const long z = n - 1721120;  // days from 1 March of year 0
  const long era = FloorDiv(z, 146097);
  const long doe = z - era * 146097;                                       // 0 to 146096
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // 0 to 399
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // 0 to 365, from March
  const long mp = (5 * doy + 2) / 153;
  const long month = mp < 10 ? mp + 3 : mp - 9;
  year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  const long jan1Offset = 306;  // days from 1 March to 1 January of the next year
  ordinal = static_cast<int>(doy >= jan1Offset ? doy - jan1Offset + 1
                                               : doy + 60 + (IsGregorianLeap(year) ? 1 : 0));
}

int WeeksIn(long year) {
  const auto p = [](long y) {
    return (y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400)) % 7 + 7;
  };
  return p(year) % 7 == 4 || p(year - 1) % 7 == 3 ? 53 : 52;
}

TEST(IsoWeek, EveryDayMatchesTheOrdinalDateFormula) {
  for (calendar_math::JulianDay jd = chronology_test::kFirstDay; jd <= chronology_test::kLastDay;
       jd += 1.0) {
    const long n = static_cast<long>(jd + 0.5);
    long year = 0;
    int ordinal = 0;
    GregorianOrdinal(n, year, ordinal);
    const int isoWeekday = static_cast<int>(n % 7) + 1;  // day 0 was a Monday
    int week = (ordinal - isoWeekday + 10) / 7;
    if (week < 1) {
      --year;
      week = WeeksIn(year);
    } else if (week > WeeksIn(year)) {
      ++year;
      week = 1;
    }
    ASSERT_EQ(chronology::IsoWeekOf(jd), (chronology::IsoWeek{static_cast<std::int16_t>(year),
                                                              static_cast<std::int16_t>(week)}))
        << jd;
  }
}

}  // namespace

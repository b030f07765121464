// Roman dates: every day of the range under several reforms against a count made by stepping
// forward day by day to the next Kalends, Nones or Ides, read back to the same day; and, for
// every year, exactly the Roman dates that name a day are read back, all others refused.
#include "chronology/roman_date.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar_math/civil_date.h"
#include "tests/chronology/walk.h"

namespace {

using calendar_math::CivilDate;
using chronology::RomanDate;
using chronology::RomanDay;

bool IsLeap(int year, bool gregorian) {
  return year % 4 == 0 && (!gregorian || year % 100 != 0 || year % 400 == 0);
}

int Length(int month, int year, bool gregorian) {
  if (month == 2) {
    return IsLeap(year, gregorian) ? 29 : 28;
  }
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// The fixed day that day d of the month is, if any.
bool NamedDay(int month, int day, RomanDay& kind) {
  const bool longMonth = month == 3 || month == 5 || month == 7 || month == 10;
  if (day == 1) {
    kind = RomanDay::kKalendae;
  } else if (day == (longMonth ? 7 : 5)) {
    kind = RomanDay::kNonae;
  } else if (day == (longMonth ? 15 : 13)) {
    kind = RomanDay::kIdus;
  } else {
    return false;
  }
  return true;
}

// Steps from the date to the next fixed day through the month's full length in the day's own
// calendar, counting both ends; in a leap February the doubled day is 25 February, so the days
// before it count one less.
RomanDate SteppedRomanDate(const CivilDate& date, bool gregorian) {
  RomanDate roman;
  int month = date.month;
  int day = date.day;
  roman.count = 1;
  while (!NamedDay(month, day, roman.kind)) {
    ++roman.count;
    if (++day > Length(month, date.year, gregorian)) {
      day = 1;
      month = month % 12 + 1;
    }
  }
  roman.month = static_cast<std::int16_t>(month);
  const bool leapFebruary = date.month == 2 && Length(2, date.year, gregorian) == 29;
  if (leapFebruary && month == 3 && date.day < 25) {
    --roman.count;
  }
  roman.bissextile = leapFebruary && date.day == 25;
  roman.oldName = (month == 7 && date.year < -43) || (month == 8 && date.year < -7);
  return roman;
}

TEST(RomanDate, EveryDayCountsToTheNextFixedDayAndReadsBack) {
  for (const auto& [name, reform] : chronology_test::kReforms) {
    SCOPED_TRACE(name);
    for (calendar_math::JulianDay jd = chronology_test::kFirstDay; jd <= chronology_test::kLastDay;
         jd += 1.0) {
      const CivilDate date = calendar_math::CivilDateOf(jd, reform);
      const RomanDate roman = chronology::RomanDateOf(date, reform);
      ASSERT_EQ(roman, SteppedRomanDate(date, calendar_math::IsGregorianDay(jd, reform))) << jd;
      CivilDate back;
      ASSERT_TRUE(chronology::CivilDateOfRoman(roman, date.year, back, reform)) << jd;
      ASSERT_EQ(back, date) << jd;
    }
  }
}

TEST(RomanDate, EveryYearReadsBackExactlyTheRomanDatesOfItsDays) {
  for (const auto& [name, reform] : chronology_test::kReforms) {
    SCOPED_TRACE(name);
    for (int year = chronology_test::kFirstYear; year <= chronology_test::kLastYear; ++year) {
      // found[month][kind][count][bis]: the day of the year with that Roman date, or day 0.
      CivilDate found[13][3][21][2] = {};
      const auto y = static_cast<std::int16_t>(year);
      const calendar_math::JulianDay first = calendar_math::JulianDayOf({1, 1, y}, reform);
      const calendar_math::JulianDay end =
          calendar_math::JulianDayOf({1, 1, static_cast<std::int16_t>(year + 1)}, reform);
      for (calendar_math::JulianDay jd = first; jd < end; jd += 1.0) {
        const CivilDate date = calendar_math::CivilDateOf(jd, reform);
        const RomanDate roman = chronology::RomanDateOf(date, reform);
        ASSERT_LE(roman.count, 20);
        found[roman.month][static_cast<int>(roman.kind)][roman.count][roman.bissextile] = date;
      }
      for (std::int16_t month = 0; month <= 13; ++month) {
        for (const RomanDay kind : {RomanDay::kKalendae, RomanDay::kNonae, RomanDay::kIdus}) {
          for (std::int16_t count = -1; count <= 21; ++count) {
            for (const bool bissextile : {false, true}) {
              const bool inTable = month >= 1 && month <= 12 && count >= 1 && count <= 20;
              const CivilDate expected =
                  inTable ? found[month][static_cast<int>(kind)][count][bissextile] : CivilDate{};
              CivilDate date{};
              const bool read =
                  chronology::CivilDateOfRoman({count, kind, month, bissextile, false},
                                               static_cast<std::int16_t>(year), date, reform);
              ASSERT_EQ(read, expected.day != 0)
                  << year << " month " << month << " kind " << static_cast<int>(kind) << " count "
                  << count << (bissextile ? " bis" : "");
              ASSERT_EQ(date, expected) << year;
            }
          }
        }
      }
    }
  }
}

}  // namespace

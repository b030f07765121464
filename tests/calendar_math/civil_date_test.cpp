// Dates as numbers: every day of the range under three reforms read back to its JulianDay and
// against the numbers of its date text, the weekday stepping with the day, and the reform's
// edge on either side for a reform at midnight and one inside a day.
#include "calendar_math/civil_date.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar_math/calendar_math.h"

namespace {

using calendar_math::CivilDate;
using calendar_math::JulianDay;

constexpr JulianDay kFirstDay = -0.5;      // 1 January 4713 BC
constexpr JulianDay kLastDay = 2817151.5;  // 31 December 3000

std::int16_t FieldNumber(const std::string& text, std::size_t from, std::size_t width) {
  return static_cast<std::int16_t>(std::stoi(text.substr(from, width)));
}

TEST(CivilDate, EveryDayReadsBackAndMatchesItsDateText) {
  const JulianDay reforms[] = {calendar_math::kDefaultReform, 2361221.5 /* GB, 1752 */,
                               calendar_math::kJulianEverywhere,
                               calendar_math::kGregorianEverywhere};
  for (const JulianDay reform : reforms) {
    SCOPED_TRACE(reform);
    int weekday = calendar_math::WeekdayOf(kFirstDay);
    ASSERT_EQ(weekday, 1);  // a Monday
    for (JulianDay jd = kFirstDay; jd <= kLastDay; jd += 1.0) {
      const CivilDate date = calendar_math::CivilDateOf(jd, reform);
      const std::string text = calendar_math::JulianDayToDate(jd, reform);
      ASSERT_EQ(date, (CivilDate{FieldNumber(text, 7, 2), FieldNumber(text, 5, 2),
                                 FieldNumber(text, 0, 5)}))
          << jd;
      ASSERT_EQ(calendar_math::JulianDayOf(date, reform), jd) << text;
      ASSERT_EQ(calendar_math::WeekdayOf(jd), weekday) << text;
      weekday = (weekday + 1) % 7;
    }
  }
}

TEST(CivilDate, TheReformsDayIsTheFirstGregorianOneWhereverInsideItTheReformFalls) {
  const struct {
    const char* label;
    JulianDay reform;
    JulianDay lastJulian;
  } rows[] = {
      {"the default, at midnight", calendar_math::kDefaultReform, 2299159.5},
      {"inside the day of 15 October 1582", 2299160.75, 2299159.5},
      {"just before the midnight of 16 October", 2299161.49, 2299159.5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_FALSE(calendar_math::IsGregorianDay(row.lastJulian, row.reform));
    EXPECT_FALSE(calendar_math::IsGregorianDay(row.lastJulian + 0.99, row.reform));
    EXPECT_TRUE(calendar_math::IsGregorianDay(row.lastJulian + 1.0, row.reform));
  }
  EXPECT_FALSE(calendar_math::IsGregorianDay(kLastDay, calendar_math::kJulianEverywhere));
  EXPECT_TRUE(calendar_math::IsGregorianDay(kFirstDay, calendar_math::kGregorianEverywhere));
  EXPECT_EQ(calendar_math::CivilDateOf(2299160.5), (CivilDate{15, 10, 1582}));
  EXPECT_EQ(calendar_math::CivilDateOf(2299159.5), (CivilDate{4, 10, 1582}));
  EXPECT_EQ(calendar_math::WeekdayOf(2299159.5), 4);  // Thursday 4 October 1582
  EXPECT_EQ(calendar_math::WeekdayOf(-1.5), 0);       // the Sunday before day 0
}

}  // namespace

// The month's shape and the days around a reform, on the months a change cuts at its end, in
// its middle and at its beginning, a month with no change, and a reform off midnight.
#include "calendar_math/month_shape.h"

#include <gtest/gtest.h>

#include "calendar_math/calendar_math.h"
#include "calendar_math/civil_date.h"

namespace {

using calendar_math::CivilDate;
using calendar_math::JulianDay;

// Midnight that begins the given Gregorian date, used as a reform. Converting with the Gregorian
// calendar everywhere keeps the result independent of the reform being built: 14 February 1918
// gives 2421638.5.
JulianDay FirstGregorian(std::int16_t day, std::int16_t month, std::int16_t year) {
  return calendar_math::DateToJulianDay(day, month, year, calendar_math::kGregorianEverywhere);
}

TEST(MonthShape, TheFirstDayTheCountTheWeekdayAndTheDayBefore) {
  const struct {
    const char* label;
    JulianDay reform;
    std::int16_t month, year;
    // In order: first day, day count, weekday of the first day (0 = Sunday), midnight of the day
    // before it. October 1582 keeps 31 - 10 = 21 days; February 1918 keeps 28 - 13 = 15, and its
    // day before is 31 January.
    calendar_math::MonthShape shape;
  } rows[] = {
      {"October 1582 loses its middle",
       calendar_math::kDefaultReform,
       10,
       1582,
       {1, 21, 1, 2299155.5}},
      {"February 1918 in Russia begins on the 14th",
       FirstGregorian(14, 2, 1918),
       2,
       1918,
       {14, 15, 4, 2421637.5}},
      {"September 1752 in Britain", FirstGregorian(14, 9, 1752), 9, 1752, {1, 19, 2, 2361218.5}},
      {"a month with no change", calendar_math::kDefaultReform, 2, 2024, {1, 29, 4, 2460340.5}},
      {"the first month of the range", calendar_math::kDefaultReform, 1, -4712, {1, 31, 1, -1.5}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const calendar_math::MonthShape shape =
        calendar_math::MonthShapeOf(row.month, row.year, row.reform);
    EXPECT_EQ(shape.firstDay, row.shape.firstDay);
    EXPECT_EQ(shape.dayCount, row.shape.dayCount);
    EXPECT_EQ(shape.weekdayOfFirst, row.shape.weekdayOfFirst);
    // Exact comparison works because midnights end in .5, which a double holds exactly. For
    // January -4712 the expected -1.5 lies one day before the range begins.
    EXPECT_EQ(shape.dayBeforeFirst, row.shape.dayBeforeFirst);
  }
}

TEST(ReformChange, TheLastJulianDayAndTheFirstGregorianOne) {
  const struct {
    const char* label;
    // Need not be a midnight: the default plus 0.75 is 2299161.25, still inside the day from
    // 2299160.5 to 2299161.5.
    JulianDay reform;
    // Consecutive days, though the date can step back: in year -99, Julian 2 March is followed by
    // Gregorian 1 March.
    CivilDate lastJulian, firstGregorian;
  } rows[] = {
      {"the default", calendar_math::kDefaultReform, {4, 10, 1582}, {15, 10, 1582}},
      {"off midnight: the day that holds it",
       calendar_math::kDefaultReform + 0.75,
       {4, 10, 1582},
       {15, 10, 1582}},
      {"across a month", FirstGregorian(14, 2, 1918), {31, 1, 1918}, {14, 2, 1918}},
      {"across a year", FirstGregorian(5, 1, 1583), {25, 12, 1582}, {5, 1, 1583}},
      {"before Christ", FirstGregorian(1, 3, -99), {2, 3, -99}, {1, 3, -99}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const calendar_math::ReformChange change = calendar_math::ReformChangeOf(row.reform);
    EXPECT_EQ(change.lastJulian, row.lastJulian);
    EXPECT_EQ(change.firstGregorian, row.firstGregorian);
  }
}

}  // namespace

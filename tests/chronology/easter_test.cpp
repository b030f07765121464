// Easter Sunday: both rules against published dates, and both always on a Sunday between
// 22 March and 25 April of their own calendar.
#include "chronology/easter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar_math/calendar_math.h"

namespace {

// 0 (Sunday) to 6 (Saturday) of the day that begins at jd, counted on its own from the Julian
// day number, which is a Monday when divisible by 7.
int WeekdayOf(calendar_math::JulianDay jd) {
  return static_cast<int>(std::fmod(std::floor(jd + 0.5) + 1.0, 7.0));
}

struct EasterDate {
  std::int16_t year, month, day;
};

TEST(Easter, BothRulesGivePublishedDates) {
  // Western Easter, and the Orthodox one as a Julian date (the Gregorian date 13 days later).
  const struct {
    const char* rule;
    void (*easter)(std::int16_t, std::int16_t&, std::int16_t&);
    EasterDate date;
  } rows[] = {
      {"Gregorian", chronology::GregorianEaster, {1583, 4, 10}},
      {"Gregorian", chronology::GregorianEaster, {1818, 3, 22}},
      {"Gregorian", chronology::GregorianEaster, {1943, 4, 25}},
      {"Gregorian", chronology::GregorianEaster, {2000, 4, 23}},
      {"Gregorian", chronology::GregorianEaster, {2024, 3, 31}},
      {"Gregorian", chronology::GregorianEaster, {2025, 4, 20}},
      {"Gregorian", chronology::GregorianEaster, {2038, 4, 25}},
      {"Gregorian", chronology::GregorianEaster, {2285, 3, 22}},
      {"Julian", chronology::JulianEaster, {1582, 4, 15}},
      {"Julian", chronology::JulianEaster, {2021, 4, 19}},
      {"Julian", chronology::JulianEaster, {2023, 4, 3}},
      {"Julian", chronology::JulianEaster, {2024, 4, 22}},
      {"Julian", chronology::JulianEaster, {2025, 4, 7}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.rule << " " << row.date.year);
    std::int16_t month = 0;
    std::int16_t day = 0;
    row.easter(row.date.year, month, day);
    EXPECT_EQ(month, row.date.month);
    EXPECT_EQ(day, row.date.day);
  }
}

TEST(Easter, EveryYearASundayFromTheTwentySecondOfMarchToTheTwentyFifthOfApril) {
  const struct {
    void (*rule)(std::int16_t, std::int16_t&, std::int16_t&);
    calendar_math::JulianDay calendar;
  } rules[] = {{chronology::JulianEaster, calendar_math::kJulianEverywhere},
               {chronology::GregorianEaster, calendar_math::kGregorianEverywhere}};
  for (const auto& rule : rules) {
    for (int year = chronology::kFirstEasterYear; year <= 3000; ++year) {
      std::int16_t month = 0;
      std::int16_t day = 0;
      rule.rule(static_cast<std::int16_t>(year), month, day);
      ASSERT_TRUE((month == 3 && day >= 22 && day <= 31) || (month == 4 && day >= 1 && day <= 25))
          << year << ": " << day << "/" << month;
      const calendar_math::JulianDay jd = calendar_math::DateToJulianDay(
          day, month, static_cast<std::int16_t>(year), rule.calendar);
      ASSERT_EQ(WeekdayOf(jd), 0) << year;
    }
  }
}

}  // namespace

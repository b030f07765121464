// Movable feasts: in every year from AD 326 each feast falls on its weekday at its distance from
// the Easter of the rule in force, and walking every day finds each kept feast once and nothing
// else; the Orthodox Easter only where the Gregorian rule is in force.
#include "chronology/movable_feasts.h"

#include <gtest/gtest.h>

#include "calendar_math/civil_date.h"
#include "chronology/easter.h"
#include "tests/chronology/walk.h"

namespace {

using chronology::Feast;

// Checks the feasts in both directions under each reform: the first loop goes from feast and year
// to a day and counts the pairs in kept, the second asks FeastOn about each day and counts the
// hits in found.
TEST(MovableFeasts, EachFeastIsFoundOnItsDayAndWeekdayOnly) {
  const struct {
    Feast feast;
    int weekday;  // 0 Sunday
    // Days after Easter Sunday, negative before it. Modulo 7 it must agree with weekday: -46 + 49
    // = 3, a Wednesday.
    int fromEaster;
  } rows[] = {
      {Feast::kSettuagesima, 0, -63}, {Feast::kCeneri, 3, -46},      {Feast::kPalme, 0, -7},
      {Feast::kGiovediSanto, 4, -3},  {Feast::kVenerdiSanto, 5, -2}, {Feast::kPasqua, 0, 0},
      {Feast::kLunediAngelo, 1, 1},   {Feast::kAscensione, 4, 39},   {Feast::kPentecoste, 0, 49},
      {Feast::kTrinita, 0, 56},       {Feast::kCorpusDomini, 4, 60},
  };
  for (const auto& [name, reform] : chronology_test::kReforms) {
    SCOPED_TRACE(name);
    int kept = 0;
    for (int y = chronology::kFirstEasterYear; y <= chronology_test::kLastYear; ++y) {
      const auto year = static_cast<std::int16_t>(y);
      const calendar_math::JulianDay easter = chronology::EasterDay(year, reform);
      ASSERT_EQ(calendar_math::WeekdayOf(easter), 0) << year;
      for (const auto& row : rows) {
        // Years before the feast's first one add nothing to kept, so FeastOn must stay silent
        // there too or found comes out larger.
        if (year < chronology::FirstYearOf(row.feast)) {
          continue;
        }
        ++kept;
        const calendar_math::JulianDay day = chronology::FeastDay(row.feast, year, reform);
        ASSERT_EQ(day - easter, row.fromEaster) << year;
        ASSERT_EQ(calendar_math::WeekdayOf(day), row.weekday) << year;
        // The walk below takes the year from the day's own date, so a feast must not leave the
        // civil year of its Easter.
        ASSERT_EQ(calendar_math::CivilDateOf(day, reform).year, year);
      }
    }
    int found = 0;
    for (calendar_math::JulianDay jd = chronology_test::kFirstDay; jd <= chronology_test::kLastDay;
         jd += 1.0) {
      const std::optional<Feast> feast = chronology::FeastOn(jd, reform);
      if (feast) {
        ++found;
        // Rules out one feast reported on two days of the same year, which the totals alone could
        // hide.
        ASSERT_EQ(chronology::FeastDay(*feast, calendar_math::CivilDateOf(jd, reform).year, reform),
                  jd);
      }
    }
    EXPECT_EQ(found, kept);
  }
}

TEST(MovableFeasts, TheEasterRuleChangesWithTheReformAndTheOrthodoxOneStays) {
  // lastJulianEaster depends on whether the reform comes before or after that spring's Easter:
  // September 1752 leaves 1752 Julian, February 1918 makes 1918 Gregorian already. The last two
  // rows put the bound at either end of the range, so one rule holds throughout.
  const struct {
    const char* label;
    calendar_math::JulianDay reform;
    std::int16_t lastJulianEaster;
  } rows[] = {
      {"default", calendar_math::kDefaultReform, 1582},
      {"GB 1752", 2361221.5, 1752},
      {"RU 1918, before 21 March", 2421638.5, 1917},
      {"giuliano", calendar_math::kJulianEverywhere, chronology_test::kLastYear},
      {"gregoriano", calendar_math::kGregorianEverywhere, chronology::kFirstEasterYear - 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    for (int y = chronology::kFirstEasterYear; y <= chronology_test::kLastYear; ++y) {
      const auto year = static_cast<std::int16_t>(y);
      std::int16_t month = 0;
      std::int16_t day = 0;
      // Both rules write into the same month and day, so each result becomes a day number, in its
      // own calendar, before the next call.
      chronology::JulianEaster(year, month, day);
      const calendar_math::JulianDay julian =
          calendar_math::DateToJulianDay(day, month, year, calendar_math::kJulianEverywhere);
      chronology::GregorianEaster(year, month, day);
      const calendar_math::JulianDay gregorian =
          calendar_math::DateToJulianDay(day, month, year, calendar_math::kGregorianEverywhere);
      const bool gregorianRule = year > row.lastJulianEaster;
      ASSERT_EQ(chronology::HasGregorianEaster(year, row.reform), gregorianRule) << year;
      ASSERT_EQ(chronology::EasterDay(year, row.reform), gregorianRule ? gregorian : julian);
      ASSERT_EQ(chronology::OrthodoxEasterDay(year, row.reform),
                gregorianRule ? std::optional(julian) : std::nullopt)
          << year;
    }
  }
}

}  // namespace

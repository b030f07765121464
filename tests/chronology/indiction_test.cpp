// Indictions: every day from before AD 312 to the range's end against a count that starts at I
// on each kind's first day and steps on each of its new-year days, under several reforms.
#include "chronology/indiction.h"

#include <gtest/gtest.h>

#include "calendar_math/civil_date.h"
#include "tests/chronology/walk.h"

namespace {

using chronology::IndictionKind;

struct Count {
  IndictionKind kind;
  calendar_math::CivilDate first;  // Julian
  std::int16_t month, day;         // its new year
};

TEST(Indiction, EveryDayCountsFromTheKindsFirstDayStepOnEachNewYear) {
  const Count counts[] = {{IndictionKind::kRomana, {1, 1, 313}, 1, 1},
                          {IndictionKind::kGreca, {1, 9, 312}, 9, 1},
                          {IndictionKind::kBedana, {24, 9, 312}, 9, 24}};
  for (const auto& [name, reform] : chronology_test::kReforms) {
    SCOPED_TRACE(name);
    for (const Count& count : counts) {
      const calendar_math::JulianDay first =
          calendar_math::JulianDayOf(count.first, calendar_math::kJulianEverywhere);
      int indiction = 0;
      for (calendar_math::JulianDay jd = first - 400.0; jd <= chronology_test::kLastDay;
           jd += 1.0) {
        const calendar_math::CivilDate date = calendar_math::CivilDateOf(jd, reform);
        if (jd == first) {
          indiction = 1;
        } else if (indiction > 0 && date.month == count.month && date.day == count.day) {
          indiction = indiction % 15 + 1;
        }
        ASSERT_EQ(chronology::IndictionOf(jd, count.kind, reform), indiction)
            << jd << " kind " << static_cast<int>(count.kind);
      }
    }
  }
}

}  // namespace

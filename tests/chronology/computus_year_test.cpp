// Dominical letters against the letters of the Sundays themselves, found by walking every day
// of every year under several reforms; golden numbers stepping through their cycle of nineteen.
#include "chronology/computus_year.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar_math/civil_date.h"
#include "tests/chronology/walk.h"

namespace {

// The letter of a date, 0 (A) to 6 (G): its place in a common year, 29 February taking the
// letter of 1 March, counted month by month.
int LetterOfDate(int month, int day) {
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int place = day - 1;
  for (int m = 1; m < month; ++m) {
    place += lengths[m - 1];
  }
  return (month == 2 && day == 29 ? 59 : place) % 7;
}

TEST(DominicalLetters, EveryYearHasTheLettersOfItsSundaysInTheirOrder) {
  for (const auto& [name, reform] : chronology_test::kReforms) {
    SCOPED_TRACE(name);
    for (int y = chronology_test::kFirstYear; y <= chronology_test::kLastYear; ++y) {
      const auto year = static_cast<std::int16_t>(y);
      std::vector<int> letters;
      for (calendar_math::JulianDay jd = calendar_math::JulianDayOf({1, 1, year}, reform);
           calendar_math::CivilDateOf(jd, reform).year == year; jd += 1.0) {
        const calendar_math::CivilDate date = calendar_math::CivilDateOf(jd, reform);
        const int letter = LetterOfDate(date.month, date.day);
        if (calendar_math::WeekdayOf(jd) == 0 && (letters.empty() || letters.back() != letter)) {
          letters.push_back(letter);
        }
      }
      const chronology::DominicalLetters found = chronology::DominicalLettersOf(year, reform);
      ASSERT_EQ(std::vector<int>(found.letters.begin(), found.letters.begin() + found.count),
                letters)
          << year;
    }
  }
}

TEST(GoldenNumber, StepsThroughNineteenYearsWithOneInOneBC) {
  EXPECT_EQ(chronology::GoldenNumber(0), 1);
  for (int year = chronology_test::kFirstYear; year < chronology_test::kLastYear; ++year) {
    const int number = chronology::GoldenNumber(static_cast<std::int16_t>(year));
    ASSERT_GE(number, 1);
    ASSERT_LE(number, 19);
    ASSERT_EQ(chronology::GoldenNumber(static_cast<std::int16_t>(year + 1)), number % 19 + 1)
        << year;
  }
}

}  // namespace

// Year styles: every day of the range lies between the first days of the styled year it is
// given and of the next one, each style's new year written here as a modern date, and its
// styled year reads back to its modern one.
#include "chronology/year_style.h"

#include <gtest/gtest.h>

#include <tuple>

#include "calendar_math/civil_date.h"
#include "tests/chronology/walk.h"

namespace {

using chronology::YearStyle;

// The modern date (year, month, day) on which the style's year `styled` begins.
std::tuple<int, int, int> NewYearOf(YearStyle style, int styled) {
  switch (style) {
    case YearStyle::kComune:
      return {styled, 1, 1};
    case YearStyle::kNativita:
      return {styled - 1, 12, 25};
    case YearStyle::kFiorentino:
      return {styled, 3, 25};
    case YearStyle::kPisano:
      return {styled - 1, 3, 25};
    case YearStyle::kVeneto:
      return {styled, 3, 1};
    case YearStyle::kBizantino:
      return {styled - 1, 9, 1};
  }
  return {};
}

TEST(YearStyle, EveryDayLiesInTheStyledYearItIsGivenAndReadsBack) {
  for (calendar_math::JulianDay jd = chronology_test::kFirstDay; jd <= chronology_test::kLastDay;
       jd += 1.0) {
    const calendar_math::CivilDate date = calendar_math::CivilDateOf(jd);
    const std::tuple<int, int, int> day{date.year, date.month, date.day};
    for (const YearStyle style : chronology::kYearStyles) {
      const std::int16_t styled = chronology::StyledYear(date.day, date.month, date.year, style);
      ASSERT_LE(NewYearOf(style, styled), day) << jd << " style " << static_cast<int>(style);
      ASSERT_LT(day, NewYearOf(style, styled + 1)) << jd << " style " << static_cast<int>(style);
      ASSERT_EQ(chronology::ModernYear(date.day, date.month, styled, style), date.year) << jd;
    }
  }
}

}  // namespace

// The month's shape from DaysInMonth, FirstWeekday, FirstDayOfMonth and DateToJulianDay, its
// week rows numbered in sequence, each day's number read back from its JulianDay so that the
// month of a reform shows the days it had (October 1582: 1 to 4, then 15 to 31), and the two
// days around a reform read back from their JulianDays.
#include "calendar_math/month_shape.h"

#include <cmath>
#include <cstddef>

namespace calendar_math {
namespace {

constexpr int kWeekdays = 7;

// The grid column of weekday (0 Sunday - 6 Saturday) in a week that begins on start.
int ColumnOf(int weekday, WeekStart start) {
  return start == WeekStart::kMonday ? (weekday + kWeekdays - 1) % kWeekdays : weekday;
}

}  // namespace

MonthShape MonthShapeOf(std::int16_t month, std::int16_t year, JulianDay reform) {
  MonthShape shape;
  shape.firstDay = FirstDayOfMonth(month, year, reform);
  shape.dayCount = DaysInMonth(month, year, reform);
  shape.weekdayOfFirst = FirstWeekday(month, year, reform);
  shape.dayBeforeFirst = DateToJulianDay(shape.firstDay, month, year, reform) + (-1.0);
  return shape;
}

WeekDays MonthWeekDays(std::int16_t weekdayOfFirst, std::int16_t dayCount, JulianDay dayBeforeFirst,
                       JulianDay reform, WeekStart start) {
  WeekDays weeks{};
  // A weekday outside 0-6 (the remainder's sign before 4713 BC) starts the month in the first
  // column rather than outside the row.
  const bool known = weekdayOfFirst >= 0 && weekdayOfFirst < kWeekdays;
  int day = 0;  // 0 to dayCount + 1: the month's days in sequence
  for (std::size_t week = 0; week < weeks.size(); ++week) {
    const int firstColumn = week == 0 && known ? ColumnOf(weekdayOfFirst, start) : 0;
    for (int column = firstColumn; column < kWeekdays; ++column) {
      ++day;
      if (day > dayCount) {
        return weeks;
      }
      weeks[week][static_cast<std::size_t>(column)] = CivilDateOf(dayBeforeFirst + day, reform).day;
    }
  }
  return weeks;
}

ReformChange ReformChangeOf(JulianDay reform) {
  const JulianDay first = std::floor(reform + 0.5) - 0.5;  // the first Gregorian day's midnight
  return {CivilDateOf(first - 1.0, reform), CivilDateOf(first, reform)};
}

}  // namespace calendar_math

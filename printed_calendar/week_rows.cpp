// The rows come from the screen's own week rows (MonthWeekDays), so that the printed grid can
// never drift from the screen's; the d-th day of the month in the rows' order is the day after
// dayBeforeFirst by d, whatever its date, since a reform drops dates and not days.
#include "printed_calendar/week_rows.h"

#include "chronology/iso_week.h"

namespace printed_calendar {

std::vector<WeekRow> WeekRowsOf(std::int16_t month, std::int16_t year,
                                calendar_math::JulianDay reform, calendar_math::WeekStart start) {
  const calendar_math::MonthShape shape = calendar_math::MonthShapeOf(month, year, reform);
  const calendar_math::WeekDays weeks = calendar_math::MonthWeekDays(
      shape.weekdayOfFirst, shape.dayCount, shape.dayBeforeFirst, reform, start);
  std::vector<WeekRow> rows;
  calendar_math::JulianDay next = shape.dayBeforeFirst + 1.0;
  for (const auto& days : weeks) {
    WeekRow row;
    row.days = days;
    for (std::size_t cell = 0; cell < days.size(); ++cell) {
      if (days[cell] == 0) {
        continue;
      }
      row.dayJds[cell] = next;
      next += 1.0;
      if (row.isoWeek == 0) {  // a row's days are consecutive: its first gives the week
        row.isoWeek = chronology::IsoWeekOf(row.dayJds[cell]).week;
      }
    }
    if (row.isoWeek != 0) {
      rows.push_back(row);
    }
  }
  return rows;
}

std::string DayColumns(const WeekRow& row, std::size_t cell, const PrintStyle& style) {
  const std::int16_t day = row.days[cell];
  if (day == 0) {
    return "  ";
  }
  std::string columns = day < 10 ? " " + std::to_string(day) : std::to_string(day);
  if (row.dayJds[cell] == style.today && !style.markOn.empty()) {
    return style.markOn + columns + style.markOff;
  }
  return columns;
}

std::string WeekColumns(std::int16_t week) {
  return week < 10 ? " " + std::to_string(week) : std::to_string(week);
}

}  // namespace printed_calendar

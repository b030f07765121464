// The month grid: a bordered table of seven weekday columns, Sunday first (or Monday first when
// chosen), and six week rows, held as 36-byte code page 437 texts and drawn as whole lines.
// Rows and columns count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"

namespace calendar {

// The six week rows (1 at the top), each 36 bytes.
using WeekRows = std::array<std::string, 6>;

// The weekday of the grid's first column.
using WeekStart = calendar_math::WeekStart;

// Chooses the first column of the grid that FillGrid fills and DrawGrid draws (Sunday until
// chosen otherwise); the week rows already filled stay as they are.
void SetWeekStart(WeekStart start);

// Sets every week row to the empty row. Draws nothing.
void ClearGridRows();
// Empties the week rows and draws the grid with its top-left corner at (row, column).
void ResetGrid(std::int16_t row, std::int16_t column);
// Draws the ten grid lines with the top-left corner at (row, column) in the current colours.
void DrawGrid(std::int16_t row, std::int16_t column);
// Fills the week rows with the month whose first day (its 1st, or the first day a reform
// leaves it) falls on weekdayOfFirst (0 Sunday - 6 Saturday), dayCount days long, the day
// before its first day being dayBeforeFirst; each day's number is its date under reform.
// Draws nothing.
void FillGrid(std::int16_t weekdayOfFirst, std::int16_t dayCount,
              calendar_math::JulianDay dayBeforeFirst,
              calendar_math::JulianDay reform = calendar_math::kDefaultReform);
// The week rows FillGrid would give for that month under reform with weeks from start
// (dayCount 0: the empty rows), leaving the grid's own rows as they are.
WeekRows MonthWeekRows(std::int16_t weekdayOfFirst, std::int16_t dayCount,
                       calendar_math::JulianDay dayBeforeFirst,
                       calendar_math::JulianDay reform = calendar_math::kDefaultReform,
                       WeekStart start = WeekStart::kSunday);

}  // namespace calendar

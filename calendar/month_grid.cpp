// The month grid: five fixed 36-byte lines of code page 437 box drawing and the six week rows
// that hold the last filled month, drawn through the console as whole lines. Rows and columns
// count from 1; the cell of grid column j (0 the week's first day, Sunday or Monday) spans
// characters 5j+1 (its left line) to 5j+5.
#include "calendar/month_grid.h"

#include <algorithm>
#include <cstddef>

#include "calendar/screen_text.h"
#include "console/console.h"
#include "console/cp437.h"
#include "texts/catalogue.h"

namespace calendar {

namespace {

constexpr int kWeekdays = 7;
constexpr std::size_t kCellWidth = 5;        // the left line and four inner characters
constexpr std::size_t kDayOffsetInCell = 2;  // the day's two characters are inner 2 and 3

// Code page 437 single-line box drawing.
constexpr char kTopLeft = console::kBoxTopLeft;
constexpr char kTopRight = console::kBoxTopRight;
constexpr char kBottomLeft = console::kBoxBottomLeft;
constexpr char kBottomRight = console::kBoxBottomRight;
constexpr char kHorizontal = console::kBoxHorizontal;
constexpr char kVertical = console::kBoxVertical;
constexpr char kTopTee = console::kBoxTopTee;
constexpr char kBottomTee = console::kBoxBottomTee;
constexpr char kLeftTee = console::kBoxLeftTee;
constexpr char kRightTee = console::kBoxRightTee;
constexpr char kCross = console::kBoxCross;

// A line of the grid: left, then seven four-character cells split by a separator, then right.
std::string GridLine(char left, char separator, char right, char fill) {
  std::string line(1, left);
  for (int cell = 0; cell < kWeekdays; ++cell) {
    line += std::string(kCellWidth - 1, fill);
    line += cell + 1 < kWeekdays ? separator : right;
  }
  return line;
}

std::string HeaderLine(WeekStart start) {
  std::string line(1, kVertical);
  for (int column = 0; column < kWeekdays; ++column) {
    const int weekday = start == WeekStart::kMonday ? (column + 1) % kWeekdays : column;
    line += std::string(texts::Shown().calendar.weekdayHeads[static_cast<std::size_t>(weekday)]) +
            ' ' + kVertical;
  }
  return line;
}

const std::string GridTopBorder = GridLine(kTopLeft, kTopTee, kTopRight, kHorizontal);
const std::string GridHeader = HeaderLine(WeekStart::kSunday);
const std::string GridHeaderFromMonday = HeaderLine(WeekStart::kMonday);
const std::string GridSeparator = GridLine(kLeftTee, kCross, kRightTee, kHorizontal);
const std::string GridEmptyRow = GridLine(kVertical, kVertical, kVertical, ' ');
const std::string GridBottomBorder = GridLine(kBottomLeft, kBottomTee, kBottomRight, kHorizontal);

WeekRows EmptyWeekRows() {
  WeekRows rows;
  rows.fill(GridEmptyRow);
  return rows;
}

// GridRows: the six week rows, which keep the last filled month between draws.
WeekRows gridRows = EmptyWeekRows();
WeekStart gridWeekStart = WeekStart::kSunday;

// The grid's ten lines: top border, weekday heads, separator, the six week rows, bottom border.
using GridLineTexts = std::array<std::string, 10>;

// The ten lines DrawGrid writes for rows, the weekday heads from start ("Dom" or "Lun" first).
GridLineTexts GridLines(const WeekRows& rows, WeekStart start) {
  GridLineTexts lines;
  lines[0] = GridTopBorder;
  lines[1] = start == WeekStart::kMonday ? GridHeaderFromMonday : GridHeader;
  lines[2] = GridSeparator;
  std::copy(rows.begin(), rows.end(), lines.begin() + 3);
  lines[9] = GridBottomBorder;
  return lines;
}

}  // namespace

void SetWeekStart(WeekStart start) {
  gridWeekStart = start;
}

void ClearGridRows() {
  gridRows = EmptyWeekRows();
}

void ResetGrid(std::int16_t row, std::int16_t column) {
  ClearGridRows();
  DrawGrid(row, column);
}

void DrawGrid(std::int16_t row, std::int16_t column) {
  // Rows past the 16-bit range clamp in the console anyway; the sums stay in int.
  const GridLineTexts lines = GridLines(gridRows, gridWeekStart);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    WriteAt(static_cast<std::int16_t>(row + static_cast<int>(line)), column, lines[line]);
  }
}

void FillGrid(std::int16_t weekdayOfFirst, std::int16_t dayCount,
              calendar_math::JulianDay dayBeforeFirst, calendar_math::JulianDay reform) {
  gridRows = MonthWeekRows(weekdayOfFirst, dayCount, dayBeforeFirst, reform, gridWeekStart);
}

WeekRows MonthWeekRows(std::int16_t weekdayOfFirst, std::int16_t dayCount,
                       calendar_math::JulianDay dayBeforeFirst, calendar_math::JulianDay reform,
                       WeekStart start) {
  const calendar_math::WeekDays weeks =
      calendar_math::MonthWeekDays(weekdayOfFirst, dayCount, dayBeforeFirst, reform, start);
  WeekRows rows = EmptyWeekRows();
  for (std::size_t week = 0; week < rows.size(); ++week) {
    for (std::size_t column = 0; column < weeks[week].size(); ++column) {
      const std::int16_t day = weeks[week][column];
      if (day == 0) {
        continue;
      }
      // The day's two characters, right-aligned, as the date text's day field has them.
      const std::size_t cell = column * kCellWidth + kDayOffsetInCell;
      rows[week][cell] = day < 10 ? ' ' : static_cast<char>('0' + day / 10 % 10);
      rows[week][cell + 1] = static_cast<char>('0' + day % 10);
    }
  }
  return rows;
}

}  // namespace calendar

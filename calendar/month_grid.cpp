// The month grid: five fixed 36-byte lines of code page 437 box drawing and the six week rows
// that hold the last filled month, drawn through the console as whole lines. Rows and columns
// count from 1; the cell of grid column j (0 the week's first day, Sunday or Monday) spans
// characters 5j+1 (its left line) to 5j+5.
#include "calendar/month_grid.h"

#include <algorithm>
#include <cstddef>

#include "calendar/calendar_texts.h"
#include "console/console.h"

namespace calendar {

namespace {

constexpr int kWeekdays = 7;
constexpr int kCellWidth = 5;                // the left line and four inner characters
constexpr std::size_t kDayOffsetInCell = 2;  // the day's two characters are inner 2 and 3
constexpr std::size_t kDayLength = 2;
constexpr std::size_t kDayInDateText = 7;  // characters 8 and 9 of a date text, from 0

// Code page 437 single-line box drawing.
constexpr char kTopLeft = '\xDA';
constexpr char kTopRight = '\xBF';
constexpr char kBottomLeft = '\xC0';
constexpr char kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4';
constexpr char kVertical = '\xB3';
constexpr char kTopTee = '\xC2';
constexpr char kBottomTee = '\xC1';
constexpr char kLeftTee = '\xC3';
constexpr char kRightTee = '\xB4';
constexpr char kCross = '\xC5';

constexpr const char* kWeekdayNames[kWeekdays] = {"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"};

// The grid column of weekday (0 Sunday - 6 Saturday) in a week that begins on start.
int ColumnOf(int weekday, WeekStart start) {
  return start == WeekStart::kMonday ? (weekday + kWeekdays - 1) % kWeekdays : weekday;
}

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
    line += std::string(kWeekdayNames[weekday]) + ' ' + kVertical;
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

WeekRows gridRows = EmptyWeekRows();
WeekStart gridWeekStart = WeekStart::kSunday;

}  // namespace

void SetWeekStart(WeekStart start) {
  gridWeekStart = start;
}

const WeekRows& GridRows() {
  return gridRows;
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
  WeekRows rows = EmptyWeekRows();
  int day = 0;  // 0 to dayCount + 1: the month's days in sequence
  for (std::size_t week = 0; week < rows.size(); ++week) {
    // A weekday outside 0-6 (the remainder's sign before 4713 BC) starts the month in the
    // first column rather than writing outside the row.
    const bool known = weekdayOfFirst >= 0 && weekdayOfFirst < kWeekdays;
    const int firstColumn = week == 0 && known ? ColumnOf(weekdayOfFirst, start) : 0;
    for (int column = firstColumn; column < kWeekdays; ++column) {
      ++day;
      if (day > dayCount) {
        return rows;
      }
      const calendar_math::DateText date =
          calendar_math::JulianDayToDate(dayBeforeFirst + day, reform);
      const std::size_t cell = static_cast<std::size_t>(column * kCellWidth) + kDayOffsetInCell;
      rows[week].replace(cell, kDayLength, date, kDayInDateText, kDayLength);
    }
  }
  return rows;
}

GridLineTexts GridLines(const WeekRows& rows, WeekStart start) {
  GridLineTexts lines;
  lines[0] = GridTopBorder;
  lines[1] = start == WeekStart::kMonday ? GridHeaderFromMonday : GridHeader;
  lines[2] = GridSeparator;
  std::copy(rows.begin(), rows.end(), lines.begin() + 3);
  lines[9] = GridBottomBorder;
  return lines;
}

bool IsEmptyWeekRow(const std::string& row) {
  return row == GridEmptyRow;
}

}  // namespace calendar

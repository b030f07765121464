// The month grid: five fixed 36-byte lines of code page 437 box drawing and the six week rows
// that hold the last filled month, drawn through the console as whole lines. Rows and columns
// count from 1; the cell of weekday j (0 Sunday) spans characters 5j+1 (its left line) to 5j+5.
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

// A line of the grid: left, then seven four-character cells split by a separator, then right.
std::string GridLine(char left, char separator, char right, char fill) {
  std::string line(1, left);
  for (int cell = 0; cell < kWeekdays; ++cell) {
    line += std::string(kCellWidth - 1, fill);
    line += cell + 1 < kWeekdays ? separator : right;
  }
  return line;
}

std::string HeaderLine() {
  std::string line(1, kVertical);
  for (const char* name : kWeekdayNames) {
    line += std::string(name) + ' ' + kVertical;
  }
  return line;
}

const std::string GridTopBorder = GridLine(kTopLeft, kTopTee, kTopRight, kHorizontal);
const std::string GridHeader = HeaderLine();
const std::string GridSeparator = GridLine(kLeftTee, kCross, kRightTee, kHorizontal);
const std::string GridEmptyRow = GridLine(kVertical, kVertical, kVertical, ' ');
const std::string GridBottomBorder = GridLine(kBottomLeft, kBottomTee, kBottomRight, kHorizontal);

WeekRows EmptyWeekRows() {
  WeekRows rows;
  rows.fill(GridEmptyRow);
  return rows;
}

WeekRows gridRows = EmptyWeekRows();

}  // namespace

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
  const auto at = [row](int offset) { return static_cast<std::int16_t>(row + offset); };
  WriteAt(row, column, GridTopBorder);
  WriteAt(at(1), column, GridHeader);
  WriteAt(at(2), column, GridSeparator);
  for (std::size_t week = 0; week < gridRows.size(); ++week) {
    WriteAt(at(3 + static_cast<int>(week)), column, gridRows[week]);
  }
  WriteAt(at(9), column, GridBottomBorder);
}

void FillGrid(std::int16_t weekdayOfFirst, std::int16_t dayCount,
              calendar_math::JulianDay dayBeforeFirst, calendar_math::JulianDay reform) {
  gridRows = MonthWeekRows(weekdayOfFirst, dayCount, dayBeforeFirst, reform);
}

WeekRows MonthWeekRows(std::int16_t weekdayOfFirst, std::int16_t dayCount,
                       calendar_math::JulianDay dayBeforeFirst, calendar_math::JulianDay reform) {
  WeekRows rows = EmptyWeekRows();
  int day = 0;  // 0 to dayCount + 1: the month's days in sequence
  for (std::size_t week = 0; week < rows.size(); ++week) {
    // A weekday below 0 (the remainder's sign before 4713 BC) starts the month on Sunday
    // rather than writing outside the row.
    const int firstColumn = week == 0 ? std::max<int>(weekdayOfFirst, 0) : 0;
    for (int weekday = firstColumn; weekday < kWeekdays; ++weekday) {
      ++day;
      if (day > dayCount) {
        return rows;
      }
      const calendar_math::DateText date =
          calendar_math::JulianDayToDate(dayBeforeFirst + day, reform);
      const std::size_t cell = static_cast<std::size_t>(weekday * kCellWidth) + kDayOffsetInCell;
      rows[week].replace(cell, kDayLength, date, kDayInDateText, kDayLength);
    }
  }
  return rows;
}

}  // namespace calendar

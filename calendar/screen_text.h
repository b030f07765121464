// The screen's two ways with the console that the main program and the date form share: a text
// written at a place, and today's month and year from the console's clock. Rows and columns
// count from 1; months from 1 (January).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "texts/numbers.h"

namespace calendar {

// Today's month (1-12) and year from the console's date "mm-dd-yyyy": the month is its first
// two characters, the year its last four.
inline void ReadToday(std::int16_t& month, std::int16_t& year) {
  constexpr std::size_t kMonthDigits = 2;
  constexpr std::size_t kYearDigits = 4;
  const std::string today = console::SystemDate();
  const std::string_view date = today;
  month = texts::ReadFieldNumber(date.substr(0, kMonthDigits));
  year = texts::ReadFieldNumber(
      date.substr(date.size() > kYearDigits ? date.size() - kYearDigits : 0));
}

// Writes text at (row, column) in the current colours, as PrintText does.
inline void WriteAt(std::int16_t row, std::int16_t column, const std::string& text) {
  console::MoveCursor(row, column);
  console::PrintText(text);
}

}  // namespace calendar

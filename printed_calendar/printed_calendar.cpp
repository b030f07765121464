// The printed month and year: the screen's grid, its lines built in code page 437 from the
// month's week rows (the same rows the screen fills) and turned into UTF-8 or into ASCII.
// Columns count from 1 and every grid is 36 columns wide; a year sets two grids side by side,
// 74 columns in all.
#include "printed_calendar/printed_calendar.h"

#include <algorithm>
#include <array>
#include <vector>

#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"
#include "chronology/easter.h"
#include "console/cp437.h"
#include "texts/calendar_words.h"
#include "texts/date_words.h"

namespace printed_calendar {
namespace {

using calendar_math::WeekStart;
using texts::CivilDate;

constexpr std::size_t kGridWidth = 36;
// Where the screen's title line puts the month's name and the year text, from the grid's column.
constexpr std::size_t kTitleNameOffset = 8;
constexpr std::size_t kTitleYearOffset = 20;
constexpr std::size_t kMonthsSideBySide = 2;
constexpr std::size_t kGapBetweenMonths = 2;
constexpr std::size_t kYearWidth = kMonthsSideBySide * kGridWidth + kGapBetweenMonths;

// A code page 437 grid line in ASCII: corners and tees as "+", lines as "-" and "|".
std::string AsciiGridLine(const std::string& line) {
  std::string ascii = line;
  for (char& byte : ascii) {
    switch (static_cast<unsigned char>(byte)) {
      case 0xC4:
        byte = '-';
        break;
      case 0xB3:
        byte = '|';
        break;
      case 0xDA:
      case 0xBF:
      case 0xC0:
      case 0xD9:
      case 0xC2:
      case 0xC1:
      case 0xC3:
      case 0xB4:
      case 0xC5:
        byte = '+';
        break;
      default:
        break;
    }
  }
  return ascii;
}

constexpr int kWeekdays = 7;
constexpr std::size_t kCellInside = 4;  // a cell's characters between its lines

// A rule of the grid: left, then seven cells of horizontal line split by separator, then right.
std::string RuleLine(char left, char separator, char right) {
  std::string line(1, left);
  for (int cell = 0; cell < kWeekdays; ++cell) {
    line.append(kCellInside, console::kBoxHorizontal);
    line += cell + 1 < kWeekdays ? separator : right;
  }
  return line;
}

// The weekday heads, "Dom" or "Lun" first, each in its cell with a blank after it.
std::string HeaderLine(WeekStart start) {
  std::string line(1, console::kBoxVertical);
  for (int column = 0; column < kWeekdays; ++column) {
    const int weekday = start == WeekStart::kMonday ? (column + 1) % kWeekdays : column;
    line += texts::kWeekdayHeads[weekday];
    line += ' ';
    line += console::kBoxVertical;
  }
  return line;
}

// A week row: each day's two characters, right-aligned, between blanks; an empty cell blank.
std::string WeekLine(const std::array<std::int16_t, kWeekdays>& days) {
  std::string line(1, console::kBoxVertical);
  for (const std::int16_t day : days) {
    line += ' ';
    if (day == 0) {
      line += "  ";
    } else {
      line += day < 10 ? " " : "";
      line += std::to_string(day);
    }
    line += ' ';
    line += console::kBoxVertical;
  }
  return line;
}

// The month's grid as printed lines, 36 columns each, without its empty week rows.
std::vector<std::string> GridOf(std::int16_t month, std::int16_t year, const PrintStyle& style) {
  const calendar_math::MonthShape shape = calendar_math::MonthShapeOf(month, year, style.reform);
  const calendar_math::WeekDays weeks = calendar_math::MonthWeekDays(
      shape.weekdayOfFirst, shape.dayCount, shape.dayBeforeFirst, style.reform, style.weekStart);
  std::vector<std::string> lines = {
      RuleLine(console::kBoxTopLeft, console::kBoxTopTee, console::kBoxTopRight),
      HeaderLine(style.weekStart),
      RuleLine(console::kBoxLeftTee, console::kBoxCross, console::kBoxRightTee)};
  for (const auto& days : weeks) {
    if (days != std::array<std::int16_t, kWeekdays>{}) {
      lines.push_back(WeekLine(days));
    }
  }
  lines.push_back(
      RuleLine(console::kBoxBottomLeft, console::kBoxBottomTee, console::kBoxBottomRight));
  for (std::string& line : lines) {
    line = style.utf8 ? console::Cp437ToUtf8(line) : AsciiGridLine(line);
  }
  return lines;
}

std::string TrimmedRight(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// text (ASCII) after (width - its length) / 2 blanks: in the middle of width columns, an odd
// blank falling on the right.
std::string Centred(const std::string& text, std::size_t width) {
  const std::size_t left = text.size() < width ? (width - text.size()) / 2 : 0;
  return std::string(left, ' ') + text;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += TrimmedRight(line);
    text += '\n';
  }
  return text;
}

// The Easter line of the year, or "" before AD 326.
std::string EasterLine(std::int16_t year, calendar_math::JulianDay reform) {
  if (year < chronology::kFirstEasterYear) {
    return "";
  }
  constexpr std::int16_t kMarch = 3;
  constexpr std::int16_t kEquinoxDay = 21;  // the computus's spring equinox
  std::int16_t month = 0;
  std::int16_t day = 0;
  calendar_math::JulianDay jd = 0.0;
  if (calendar_math::DateToJulianDay(kEquinoxDay, kMarch, year, calendar_math::kJulianEverywhere) <
      reform) {
    chronology::JulianEaster(year, month, day);
    jd = calendar_math::DateToJulianDay(day, month, year, calendar_math::kJulianEverywhere);
  } else {
    chronology::GregorianEaster(year, month, day);
    jd = calendar_math::DateToJulianDay(day, month, year, calendar_math::kGregorianEverywhere);
  }
  const CivilDate shown = texts::DateOf(calendar_math::JulianDayToDate(jd, reform));
  return "Pasqua: " + texts::WeekdayWord(calendar_math::WeekdayOf(jd)) + " " +
         std::to_string(shown.day) + " " + texts::MonthWord(shown.month) + "\n";
}

// A month of the year: its name in the middle of the grid's width, then its grid; every line
// takes the grid's 36 columns.
std::vector<std::string> MonthBlock(std::int16_t month, std::int16_t year,
                                    const PrintStyle& style) {
  std::string title = Centred(TrimmedRight(texts::MonthName(month)), kGridWidth);
  title.resize(kGridWidth, ' ');
  std::vector<std::string> lines = {title};
  for (std::string& line : GridOf(month, year, style)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

std::string PrintedMonth(std::int16_t month, std::int16_t year, const PrintStyle& style) {
  std::string title(kTitleYearOffset, ' ');
  title.replace(kTitleNameOffset, texts::kMonthNameWidth, texts::MonthName(month));
  title += texts::TitleYearText(year);
  std::vector<std::string> lines = {title};
  for (std::string& line : GridOf(month, year, style)) {
    lines.push_back(std::move(line));
  }
  return Lines(lines);
}

std::string PrintedYear(std::int16_t year, const PrintStyle& style) {
  std::vector<std::string> lines = {Centred(texts::YearWords(year), kYearWidth)};
  for (std::int16_t left = 1; left <= 12; left += kMonthsSideBySide) {
    lines.emplace_back();
    const std::vector<std::string> leftLines = MonthBlock(left, year, style);
    const std::vector<std::string> rightLines =
        MonthBlock(static_cast<std::int16_t>(left + 1), year, style);
    const std::string blank(kGridWidth, ' ');
    const std::string gap(kGapBetweenMonths, ' ');
    for (std::size_t row = 0; row < std::max(leftLines.size(), rightLines.size()); ++row) {
      lines.push_back((row < leftLines.size() ? leftLines[row] : blank) + gap +
                      (row < rightLines.size() ? rightLines[row] : ""));
    }
  }
  const std::string easter = EasterLine(year, style.reform);
  if (!easter.empty()) {
    lines.emplace_back();
  }
  return Lines(lines) + easter;
}

}  // namespace printed_calendar

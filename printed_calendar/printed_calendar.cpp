// The printed month, three months and year: the month is the screen's grid, its lines built in
// code page 437 from the month's week rows (the same rows the screen fills) and turned into
// UTF-8 or into ASCII, 36 columns wide (39 with the ISO weeks); three months and a year set
// compact months side by side, 64 columns in all (73 with the ISO weeks).
#include "printed_calendar/printed_calendar.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"
#include "console/cp437.h"
#include "printed_calendar/compact_month.h"
#include "printed_calendar/printed_chronology.h"
#include "printed_calendar/week_rows.h"
#include "texts/calendar_words.h"
#include "texts/catalogue.h"
#include "texts/date_words.h"

namespace printed_calendar {
namespace {

using calendar_math::WeekStart;

// Where the screen's title line puts the month's name and the year text, from the grid's column.
constexpr std::size_t kTitleNameOffset = 8;
constexpr std::size_t kTitleYearOffset = 20;
constexpr std::int16_t kMonthsAcross = 3;  // compact months side by side in a year
constexpr std::size_t kGap = 2;            // blanks between them
constexpr std::size_t kWeekColumns = 3;    // an ISO week before a row: "53 "
constexpr int kFirstYear = -4712;          // the range's years
constexpr int kLastYear = 3000;

// A code page 437 grid line in ASCII: corners and tees as "+", lines as "-" and "|".
std::string AsciiGridLine(const std::string& line) {
  constexpr char kJoins[] = {
      console::kBoxTopLeft,     console::kBoxTopRight, console::kBoxBottomLeft,
      console::kBoxBottomRight, console::kBoxTopTee,   console::kBoxBottomTee,
      console::kBoxLeftTee,     console::kBoxRightTee, console::kBoxCross};
  std::string ascii = line;
  for (char& byte : ascii) {
    if (byte == console::kBoxHorizontal) {
      byte = '-';
    } else if (byte == console::kBoxVertical) {
      byte = '|';
    } else if (std::find(std::begin(kJoins), std::end(kJoins), byte) != std::end(kJoins)) {
      byte = '+';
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
    line += texts::Shown().calendar.weekdayHeads[static_cast<std::size_t>(weekday)];
    line += ' ';
    line += console::kBoxVertical;
  }
  return line;
}

// A line of code page 437 grid bytes as style draws it: UTF-8 box drawing or ASCII.
std::string Drawn(const std::string& line, const PrintStyle& style) {
  return style.utf8 ? console::Cp437ToUtf8(line) : AsciiGridLine(line);
}

// A week row: each day's two columns between blanks, an empty cell blank.
std::string WeekLine(const WeekRow& row, const PrintStyle& style) {
  const std::string vertical = Drawn(std::string(1, console::kBoxVertical), style);
  std::string line = vertical;
  for (std::size_t cell = 0; cell < row.days.size(); ++cell) {
    line += ' ';
    line += DayColumns(row, cell, style);
    line += ' ';
    line += vertical;
  }
  return line;
}

// The month's grid as printed lines, 36 columns each (39 with the ISO weeks before it),
// without its empty week rows.
std::vector<std::string> GridOf(std::int16_t month, std::int16_t year, const PrintStyle& style) {
  const std::string noWeek(style.weekNumbers ? kWeekColumns : 0, ' ');
  std::vector<std::string> lines = {
      noWeek +
          Drawn(RuleLine(console::kBoxTopLeft, console::kBoxTopTee, console::kBoxTopRight), style),
      noWeek + Drawn(HeaderLine(style.weekStart), style),
      noWeek +
          Drawn(RuleLine(console::kBoxLeftTee, console::kBoxCross, console::kBoxRightTee), style)};
  for (const WeekRow& row : WeekRowsOf(month, year, style.reform, style.weekStart)) {
    lines.push_back((style.weekNumbers ? WeekColumns(row.isoWeek) + " " : "") +
                    WeekLine(row, style));
  }
  lines.push_back(noWeek + Drawn(RuleLine(console::kBoxBottomLeft, console::kBoxBottomTee,
                                          console::kBoxBottomRight),
                                 style));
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

// The month's name in capitals without its filling blanks: "OTTOBRE".
std::string MonthTitle(std::int16_t month) {
  return TrimmedRight(texts::MonthName(month));
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += TrimmedRight(line);
    text += '\n';
  }
  return text;
}

}  // namespace

std::string PrintedMonth(std::int16_t month, std::int16_t year, const PrintStyle& style) {
  std::string title(kTitleYearOffset, ' ');
  title.replace(kTitleNameOffset, texts::kMonthNameWidth, texts::MonthName(month));
  title += texts::TitleYearText(year);
  std::vector<std::string> lines = {std::string(style.weekNumbers ? kWeekColumns : 0, ' ') + title};
  for (std::string& line : GridOf(month, year, style)) {
    lines.push_back(std::move(line));
  }
  return Lines(lines);
}

std::string PrintedYear(std::int16_t year, const PrintStyle& style) {
  const std::size_t width = CompactWidth(style);
  std::vector<std::string> lines = {
      Centred(texts::YearWords(year), kMonthsAcross * width + (kMonthsAcross - 1) * kGap)};
  for (std::int16_t first = 1; first <= 12; first += kMonthsAcross) {
    if (first > 1) {
      lines.emplace_back();
    }
    std::vector<std::vector<std::string>> blocks;
    for (std::int16_t month = first; month < first + kMonthsAcross; ++month) {
      blocks.push_back(CompactMonth(month, year, MonthTitle(month), style));
    }
    for (std::string& line : SideBySide(blocks, width)) {
      lines.push_back(std::move(line));
    }
  }
  lines.emplace_back();
  return Lines(lines) + ChronologyOfYear(year, style.reform);
}

std::string PrintedThreeMonths(std::int16_t month, std::int16_t year, const PrintStyle& style) {
  std::vector<std::pair<std::int16_t, std::int16_t>> shown;  // month, year
  for (int step = -1; step <= 1; ++step) {
    // The month step months away, and its year: -1 from January is the year before's December.
    const int index = year * 12 + (month - 1) + step;  // months since 1 January of year 0
    const int shownYear = index >= 0 ? index / 12 : -((11 - index) / 12);
    const auto shownMonth = static_cast<std::int16_t>(index - shownYear * 12 + 1);
    if (shownYear >= kFirstYear && shownYear <= kLastYear) {
      shown.emplace_back(shownMonth, static_cast<std::int16_t>(shownYear));
    }
  }
  // Across the change of era each head names its era, "1 a.C." beside "1 d.C."; elsewhere only
  // a year before Christ does.
  const bool acrossEras = shown.front().second < 1 && shown.back().second >= 1;
  std::vector<std::vector<std::string>> blocks;
  for (const auto& [m, y] : shown) {
    blocks.push_back(CompactMonth(
        m, y, MonthTitle(m) + " " + (acrossEras ? texts::YearWords(y) : texts::PlainYearWords(y)),
        style));
  }
  return Lines(SideBySide(blocks, CompactWidth(style)));
}

}  // namespace printed_calendar

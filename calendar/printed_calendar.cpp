// The printed month and year, built from the month grid's own lines (the same week rows the
// screen draws), turned from code page 437 into UTF-8 or into ASCII. Columns count from 1 and
// every grid is 36 columns wide; a year sets two grids side by side, 74 columns in all.
#include "calendar/printed_calendar.h"

#include <algorithm>
#include <vector>

#include "calendar/calendar_texts.h"
#include "calendar/date_words.h"
#include "calendar_math/calendar_math.h"
#include "chronology/easter.h"
#include "console/cp437.h"

namespace calendar {
namespace {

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

// The month's grid as printed lines, 36 columns each, without its empty week rows.
std::vector<std::string> GridOf(std::int16_t month, std::int16_t year, const PrintStyle& style) {
  const MonthShape shape = ShapeOf(month, year, style.reform);
  const WeekRows rows = MonthWeekRows(shape.weekdayOfFirst, shape.dayCount, shape.dayBeforeFirst,
                                      style.reform, style.weekStart);
  std::vector<std::string> printed;
  for (const std::string& line : GridLines(rows, style.weekStart)) {
    if (IsEmptyWeekRow(line)) {
      continue;
    }
    printed.push_back(style.utf8 ? console::Cp437ToUtf8(line) : AsciiGridLine(line));
  }
  return printed;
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
  const CivilDate shown = DateOf(calendar_math::JulianDayToDate(jd, reform));
  return "Pasqua: " + WeekdayWord(WeekdayOf(jd)) + " " + std::to_string(shown.day) + " " +
         MonthWord(shown.month) + "\n";
}

// A month of the year: its name in the middle of the grid's width, then its grid; every line
// takes the grid's 36 columns.
std::vector<std::string> MonthBlock(std::int16_t month, std::int16_t year,
                                    const PrintStyle& style) {
  std::string title = Centred(TrimmedRight(MonthName(month)), kGridWidth);
  title.resize(kGridWidth, ' ');
  std::vector<std::string> lines = {title};
  for (std::string& line : GridOf(month, year, style)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

MonthShape ShapeOf(std::int16_t month, std::int16_t year, calendar_math::JulianDay reform) {
  const std::int16_t firstDay = calendar_math::FirstDayOfMonth(month, year, reform);
  return {calendar_math::FirstWeekday(month, year, reform),
          calendar_math::DaysInMonth(month, year, reform),
          calendar_math::DateToJulianDay(firstDay, month, year, reform) - 1.0};
}

std::string PrintedMonth(std::int16_t month, std::int16_t year, const PrintStyle& style) {
  std::string title(kTitleYearOffset, ' ');
  title.replace(kTitleNameOffset, kMonthNameWidth, MonthName(month));
  title += TitleYearText(year);
  std::vector<std::string> lines = {title};
  for (std::string& line : GridOf(month, year, style)) {
    lines.push_back(std::move(line));
  }
  return Lines(lines);
}

std::string PrintedYear(std::int16_t year, const PrintStyle& style) {
  std::vector<std::string> lines = {Centred(YearWords(year), kYearWidth)};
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

}  // namespace calendar

// The compact month's columns: the ISO week (two columns and a blank) when asked, then seven
// cells of two columns with a blank between them, under the catalogue's two-letter heads.
#include "printed_calendar/compact_month.h"

#include <algorithm>

#include "printed_calendar/week_rows.h"
#include "texts/catalogue.h"

namespace printed_calendar {
namespace {

constexpr std::size_t kDaysWidth = 20;  // seven cells of two columns, six blanks between
constexpr std::size_t kWeekWidth = 3;   // "53 "
constexpr std::size_t kGap = 2;
constexpr int kWeekdays = 7;

std::string WeekdayHeads(calendar_math::WeekStart start) {
  std::string heads;
  for (int column = 0; column < kWeekdays; ++column) {
    const int weekday =
        start == calendar_math::WeekStart::kMonday ? (column + 1) % kWeekdays : column;
    heads += column == 0 ? "" : " ";
    heads += texts::Shown().calendar.compactHeads[static_cast<std::size_t>(weekday)];
  }
  return heads;
}

// text in the middle of width columns, an odd blank falling on the right, filled to width.
std::string CentredIn(std::string_view text, std::size_t width) {
  const std::size_t left = text.size() < width ? (width - text.size()) / 2 : 0;
  std::string line = std::string(left, ' ') + std::string(text);
  line.resize(std::max(line.size(), width), ' ');
  return line;
}

}  // namespace

std::size_t CompactWidth(const PrintStyle& style) {
  return kDaysWidth + (style.weekNumbers ? kWeekWidth : 0);
}

std::vector<std::string> CompactMonth(std::int16_t month, std::int16_t year, std::string_view title,
                                      const PrintStyle& style) {
  const std::string noWeek(style.weekNumbers ? kWeekWidth : 0, ' ');
  std::vector<std::string> lines = {noWeek + CentredIn(title, kDaysWidth),
                                    noWeek + WeekdayHeads(style.weekStart)};
  for (const WeekRow& row : WeekRowsOf(month, year, style.reform, style.weekStart)) {
    std::string line = style.weekNumbers ? WeekColumns(row.isoWeek) + " " : "";
    for (std::size_t cell = 0; cell < row.days.size(); ++cell) {
      line += cell == 0 ? "" : " ";
      line += DayColumns(row, cell, style);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> SideBySide(const std::vector<std::vector<std::string>>& blocks,
                                    std::size_t width) {
  std::size_t rows = 0;
  for (const auto& block : blocks) {
    rows = std::max(rows, block.size());
  }
  const std::string blank(width, ' ');
  const std::string gap(kGap, ' ');
  std::vector<std::string> lines(rows);
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      lines[row] += b == 0 ? "" : gap;
      lines[row] += row < blocks[b].size() ? blocks[b][row] : blank;
    }
  }
  return lines;
}

}  // namespace printed_calendar

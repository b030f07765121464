// A month printed compact, as the year and the three months set it: its title, the two-letter
// weekday heads ("Do Lu Ma Me Gi Ve Sa") and its week rows, two columns a day, the ISO week
// before each row when asked. Every line of a block has the block's width in columns, whatever
// mark bytes it holds, so that blocks can be set side by side.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "printed_calendar/printed_calendar.h"

namespace printed_calendar {

// The columns of a compact month: 20, or 23 with the ISO weeks.
std::size_t CompactWidth(const PrintStyle& style);

// Month 1-12 of a year of the range: title (ASCII, at most 20 characters) in the middle of the
// days' columns, the weekday heads, then the week rows that hold a day.
std::vector<std::string> CompactMonth(std::int16_t month, std::int16_t year, std::string_view title,
                                      const PrintStyle& style);

// The blocks' lines side by side, two blanks between blocks; a block with fewer lines is
// filled with blanks of width columns (the width of every block's lines).
std::vector<std::string> SideBySide(const std::vector<std::vector<std::string>>& blocks,
                                    std::size_t width);

}  // namespace printed_calendar

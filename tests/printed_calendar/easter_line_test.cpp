// The printed year's Easter line: Easter by the calendar in force that spring, under several
// reforms, and none before the rules were settled.
#include <gtest/gtest.h>

#include <string>

#include "calendar_math/calendar_math.h"
#include "printed_calendar/printed_calendar.h"
#include "printed_calendar/reform_option.h"

namespace {

// Renders a whole printed year for each row and checks its Easter line. The reform text goes
// through ParseReform, the resulting day into the print style, and the line is then cut out of
// PrintedYear's text and compared whole. The 1916 row shows the conversion: Julian 10 April plus
// 13 days prints as 23 aprile.
TEST(Easter, TheYearNamesEasterByTheCalendarInForceThatSpring) {
  const struct {
    const char* label;
    std::int16_t year;
    const char* reform;
    const char* line;  // the printed year's Easter line, "" for none
  } rows[] = {
      {"Julian up to the reform's year", 1582, "IT", "Pasqua: domenica 15 aprile"},
      {"Gregorian the spring after", 1583, "IT", "Pasqua: domenica 10 aprile"},
      {"a reform in September leaves the spring Julian", 1752, "GB", "Pasqua: domenica 29 marzo"},
      {"a reform in February makes the spring Gregorian", 1918, "RU", "Pasqua: domenica 31 marzo"},
      {"a reform between the equinox and Easter: the Julian Easter, on its Gregorian date", 1916,
       "BG", "Pasqua: domenica 23 aprile"},
      {"Julian everywhere", 2024, "giuliano", "Pasqua: domenica 22 aprile"},
      {"the first year of the rules", 326, "IT", "Pasqua: domenica 3 aprile"},
      {"none before AD 326", 325, "IT", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    calendar_math::JulianDay reform = 0.0;
    std::string error;
    ASSERT_TRUE(printed_calendar::ParseReform(row.reform, reform, error)) << error;
    const std::string text =
        printed_calendar::PrintedYear(row.year, {true, calendar_math::WeekStart::kSunday, reform});
    if (*row.line == '\0') {
      EXPECT_EQ(text.find("Pasqua"), std::string::npos);
    } else {
      // The leading newline ties the match to a line's start, and + 1 steps over it. If the line
      // is absent, npos + 1 wraps to 0, so the year's first line is compared and the row fails
      // without substr throwing.
      const std::size_t start = text.find("\nPasqua: ") + 1;
      EXPECT_EQ(text.substr(start, text.find('\n', start) - start), row.line);
    }
  }
}

}  // namespace

// The printed calendar against golden texts (the reform's October, the range's first and last
// months, a Monday-first month, ASCII, a whole year, the months a reform cuts short), against
// the screen's own grid (the same week rows, so one cannot drift from the other), the facts of
// single days on either side of a reform, and the width of every printed year.
#include "printed_calendar/printed_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/month_grid.h"
#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"
#include "console/console.h"
#include "console/cp437.h"
#include "printed_calendar/printed_day.h"
#include "printed_calendar/reform_option.h"
#include "test_kit/screen_dump.h"
#include "test_kit/test_device.h"

namespace {

using calendar_math::WeekStart;
using printed_calendar::PrintStyle;

calendar_math::JulianDay Reform(const char* value) {
  calendar_math::JulianDay reform = 0.0;
  std::string error;
  EXPECT_TRUE(printed_calendar::ParseReform(value, reform, error)) << error;
  return reform;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  // Each newline closes a line, so "a\nb\n" gives two entries, empty lines are kept, and text
  // after the last newline is dropped. A text without a newline gives an empty vector.
  for (std::size_t start = 0, end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Columns of a UTF-8 line: every byte but the continuation bytes takes one.
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  for (const char byte : line) {
    // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80. "│" is E2 94
    // 82: the first byte counts, the other two do not.
    columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
  }
  return columns;
}

TEST(PrintedCalendar, MatchesTheGoldenTexts) {
  const PrintStyle utf8;
  const PrintStyle ascii = {false, WeekStart::kSunday, calendar_math::kDefaultReform};
  const PrintStyle monday = {true, WeekStart::kMonday, calendar_math::kDefaultReform};
  const PrintStyle britain = {true, WeekStart::kSunday, Reform("GB")};
  const PrintStyle russia = {true, WeekStart::kSunday, Reform("RU")};
  PrintStyle weeks = monday;
  weeks.weekNumbers = true;
  const struct {
    const char* golden;
    std::string text;
  } rows[] = {
      {"printed_october_1582", printed_calendar::PrintedMonth(10, 1582, utf8)},
      {"printed_october_1582_ascii", printed_calendar::PrintedMonth(10, 1582, ascii)},
      {"printed_january_4713_bc_ascii", printed_calendar::PrintedMonth(1, -4712, ascii)},
      {"printed_december_3000", printed_calendar::PrintedMonth(12, 3000, utf8)},
      {"printed_october_1582_monday", printed_calendar::PrintedMonth(10, 1582, monday)},
      {"printed_september_1752_gb", printed_calendar::PrintedMonth(9, 1752, britain)},
      {"printed_february_1918_ru", printed_calendar::PrintedMonth(2, 1918, russia)},
      {"printed_year_1582", printed_calendar::PrintedYear(1582, utf8)},
      {"printed_year_44_bc_monday_ascii",
       printed_calendar::PrintedYear(-43,
                                     {false, WeekStart::kMonday, calendar_math::kDefaultReform})},
      {"printed_year_4713_bc", printed_calendar::PrintedYear(-4712, utf8)},
      {"printed_year_3000_monday", printed_calendar::PrintedYear(3000, monday)},
      {"printed_year_1752_gb_monday",
       printed_calendar::PrintedYear(1752, {true, WeekStart::kMonday, Reform("GB")})},
      // The last two days of 2024 are in the first ISO week of 2025, 2020 has a week 53.
      {"printed_year_2024_weeks", printed_calendar::PrintedYear(2024, weeks)},
      {"printed_december_2020_weeks", printed_calendar::PrintedMonth(12, 2020, weeks)},
      {"printed_three_months_december_2024_weeks",
       printed_calendar::PrintedThreeMonths(12, 2024, weeks)},
      {"printed_three_months_january_2025", printed_calendar::PrintedThreeMonths(1, 2025, utf8)},
      {"printed_three_months_october_1582", printed_calendar::PrintedThreeMonths(10, 1582, utf8)},
      // Across the change of era each head has its era.
      {"printed_three_months_december_1_bc", printed_calendar::PrintedThreeMonths(12, 0, utf8)},
      {"printed_three_months_january_1_ad_monday",
       printed_calendar::PrintedThreeMonths(1, 1, monday)},
      {"printed_three_months_september_1752_gb",
       printed_calendar::PrintedThreeMonths(9, 1752, britain)},
      // At the ends of the range only the months in it.
      {"printed_three_months_january_4713_bc",
       printed_calendar::PrintedThreeMonths(1, -4712, utf8)},
      {"printed_three_months_december_3000_monday",
       printed_calendar::PrintedThreeMonths(12, 3000, monday)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.golden);
    test_support::ExpectGoldenText(row.text, row.golden);
  }
}

// The printed grid is the screen's grid: the same lines as DrawGrid writes, in UTF-8, with the
// empty week rows left out, whichever day the week starts on.
TEST(PrintedCalendar, TheGridIsTheScreensGrid) {
  console::TestDevice device;
  console::ScopedDevice guard{device};
  const struct {
    std::int16_t month;
    std::int16_t year;
    WeekStart start;
  } rows[] = {{10, 1582, WeekStart::kSunday}, {10, 1582, WeekStart::kMonday},
              {2, 2015, WeekStart::kSunday},  {2, 2015, WeekStart::kMonday},
              {5, 2021, WeekStart::kSunday},  {1, -4712, WeekStart::kMonday}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.month << "/" << row.year << " from "
                                    << (row.start == WeekStart::kMonday ? "Monday" : "Sunday"));
    calendar::SetWeekStart(row.start);
    const calendar_math::MonthShape shape =
        calendar_math::MonthShapeOf(row.month, row.year, calendar_math::kDefaultReform);
    calendar::FillGrid(shape.weekdayOfFirst, shape.dayCount, shape.dayBeforeFirst);
    console::ClearScreen();
    calendar::DrawGrid(1, 1);
    std::vector<std::string> screen;
    for (int line = 1; line <= 10; ++line) {
      const std::string text = console::Cp437ToUtf8(console::Model().RowText(line).substr(0, 36));
      if (text != "│    │    │    │    │    │    │    │") {
        screen.push_back(text);
      }
    }
    std::vector<std::string> printed =
        Lines(printed_calendar::PrintedMonth(row.month, row.year, {true, row.start}));
    printed.erase(printed.begin());  // the title line
    EXPECT_EQ(printed, screen);
  }
  calendar::SetWeekStart(WeekStart::kSunday);
}

TEST(PrintedCalendar, DaysOnEitherSideOfAReform) {
  const struct {
    const char* label;
    std::int16_t day, month, year;
    const char* reform;
    const char* expected;
  } rows[] = {
      {"the last Julian day", 4, 10, 1582, "IT",
       "giovedì 4 ottobre 1582 d.C.\nCalendario in vigore: giuliano\nGiorno giuliano: "
       "2299160\nGiorno dell'anno: 277\n14 ottobre 1582 nel calendario gregoriano\n"},
      {"the first Gregorian day, the dropped days not counted in the year", 15, 10, 1582, "IT",
       "venerdì 15 ottobre 1582 d.C.\nCalendario in vigore: gregoriano\nGiorno giuliano: "
       "2299161\nGiorno dell'anno: 278\n5 ottobre 1582 nel calendario giuliano\n"},
      {"Britain's last Julian day", 2, 9, 1752, "GB",
       "mercoledì 2 settembre 1752 d.C.\nCalendario in vigore: giuliano\nGiorno giuliano: "
       "2361221\nGiorno dell'anno: 246\n13 settembre 1752 nel calendario gregoriano\n"},
      {"Britain's first Gregorian day", 14, 9, 1752, "GB",
       "giovedì 14 settembre 1752 d.C.\nCalendario in vigore: gregoriano\nGiorno giuliano: "
       "2361222\nGiorno dell'anno: 247\n3 settembre 1752 nel calendario giuliano\n"},
      {"the first day of the range, and its Gregorian date a year earlier", 1, 1, -4712, "IT",
       "lunedì 1º gennaio 4713 a.C.\nCalendario in vigore: giuliano\nGiorno giuliano: 0\nGiorno "
       "dell'anno: 1\n24 novembre 4714 a.C. nel calendario gregoriano\n"},
      {"the last day of the range", 31, 12, 3000, "IT",
       "mercoledì 31 dicembre 3000 d.C.\nCalendario in vigore: gregoriano\nGiorno giuliano: "
       "2817152\nGiorno dell'anno: 365\n10 dicembre 3000 nel calendario giuliano\n"},
      {"a Julian leap day the Gregorian calendar lacks", 29, 2, 1700, "GB",
       "giovedì 29 febbraio 1700 d.C.\nCalendario in vigore: giuliano\nGiorno giuliano: "
       "2342042\nGiorno dell'anno: 60\n11 marzo 1700 nel calendario gregoriano\n"},
      {"Julian everywhere", 25, 12, 2024, "giuliano",
       "martedì 25 dicembre 2024 d.C.\nCalendario in vigore: giuliano\nGiorno giuliano: "
       "2460683\nGiorno dell'anno: 360\n7 gennaio 2025 nel calendario gregoriano\n"},
      {"proleptic Gregorian everywhere", 1, 1, 1, "gregoriano",
       "lunedì 1º gennaio 1 d.C.\nCalendario in vigore: gregoriano\nGiorno giuliano: "
       "1721426\nGiorno dell'anno: 1\n3 gennaio 1 nel calendario giuliano\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    // The day's own lines; the chronology's that follow have their own tests.
    const std::string expected = row.expected;
    EXPECT_EQ(printed_calendar::PrintedDay(row.day, row.month, row.year,
                                           {true, WeekStart::kSunday, Reform(row.reform)})
                  .substr(0, expected.size()),
              expected);
  }
}

// Today between the mark's bytes, in every layout, only where it is shown: the two columns of
// its number, nothing else changed; no mark without the bytes.
TEST(PrintedCalendar, MarksTodayWhereItIsShown) {
  PrintStyle style;
  style.today = calendar_math::DateToJulianDay(5, 1, 2025);
  style.markOn = "<";
  style.markOff = ">";
  const struct {
    const char* label;
    std::string text;
    std::string plain;  // the same without the mark
    std::size_t marks;
  } rows[] = {
      {"a boxed month", printed_calendar::PrintedMonth(1, 2025, style),
       printed_calendar::PrintedMonth(1, 2025, {}), 1},
      {"three months", printed_calendar::PrintedThreeMonths(1, 2025, style),
       printed_calendar::PrintedThreeMonths(1, 2025, {}), 1},
      {"a year", printed_calendar::PrintedYear(2025, style),
       printed_calendar::PrintedYear(2025, {}), 1},
      {"another month", printed_calendar::PrintedMonth(2, 2025, style),
       printed_calendar::PrintedMonth(2, 2025, {}), 0},
      {"another year", printed_calendar::PrintedYear(2024, style),
       printed_calendar::PrintedYear(2024, {}), 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    std::string unmarked = row.text;
    const std::size_t at = unmarked.find("< 5>");
    EXPECT_EQ(at != std::string::npos, row.marks == 1) << row.text;
    if (at != std::string::npos) {
      unmarked.replace(at, 4, " 5");
    }
    EXPECT_EQ(unmarked, row.plain);
  }
  PrintStyle unmarkedStyle;
  unmarkedStyle.today = style.today;
  EXPECT_EQ(printed_calendar::PrintedYear(2025, unmarkedStyle),
            printed_calendar::PrintedYear(2025, {}));
}

// The twelve compact grids take no more lines than the usual three-across year (36: a heading,
// four rows of months with a name, heads and six week rows each, three blank lines), in every
// year, for a year of six-week months too; the lines under them come after.
TEST(PrintedCalendar, TheYearsGridsTakeAtMostThirtySixLines) {
  constexpr std::size_t kUsualYearLines = 36;
  for (int year = -4712; year <= 3000; ++year) {
    const std::vector<std::string> lines =
        Lines(printed_calendar::PrintedYear(static_cast<std::int16_t>(year), {}));
    // Three blank lines part the four rows of months, a fourth comes before the lines under.
    std::size_t grids = lines.size();
    for (std::size_t at = 0, blanks = 0; at < lines.size(); ++at) {
      blanks += lines[at].empty() ? 1 : 0;
      if (blanks == 4) {
        grids = at;
        break;
      }
    }
    ASSERT_LE(grids, kUsualYearLines) << year;
  }
}

// A reform that is not a midnight is the day that contains it, for the printed day as for the
// arithmetic: the calendar in force, the other calendar's date and the day of the year are
// those of the midnight reform of that day.
TEST(PrintedCalendar, AReformOffMidnightIsTheDayThatContainsIt) {
  const calendar_math::JulianDay midnight = calendar_math::kDefaultReform;
  for (const calendar_math::JulianDay reform : {midnight + 0.25, midnight + 0.75}) {
    SCOPED_TRACE(reform);
    for (const std::int16_t day : {4, 15, 16}) {
      SCOPED_TRACE(day);
      EXPECT_EQ(printed_calendar::PrintedDay(day, 10, 1582, {true, WeekStart::kSunday, reform}),
                printed_calendar::PrintedDay(day, 10, 1582, {true, WeekStart::kSunday, midnight}));
    }
  }
}

// Every year of the range, under the default with the ISO weeks and under a reform that cuts a
// month's beginning: no line wider than 80 columns, and one Easter line from AD 326 on only.
TEST(PrintedCalendar, EveryYearFitsInEightyColumns) {
  for (const char* reform : {"IT", "RU"}) {
    for (int year = -4712; year <= 3000; ++year) {
      // With the ISO weeks, the widest form; under RU without them.
      PrintStyle style = {true, WeekStart::kMonday, Reform(reform)};
      style.weekNumbers = std::string_view(reform) == "IT";
      const std::string text =
          printed_calendar::PrintedYear(static_cast<std::int16_t>(year), style);
      const std::vector<std::string> lines = Lines(text);
      std::size_t widest = 0;
      for (const std::string& line : lines) {
        widest = std::max(widest, Columns(line));
      }
      ASSERT_LE(widest, 80u) << year << " under " << reform;
      ASSERT_EQ(std::count_if(
                    lines.begin(), lines.end(),
                    [](const std::string& line) { return line.starts_with("Pasqua: domenica "); }),
                year >= 326 ? 1 : 0)
          << year << " under " << reform;
    }
  }
}

}  // namespace

// The month grid read back from the screen model: the empty frame, the months whose filling
// matters (the reform's October 1582, a four-row February, a six-row May, the first month of
// the range, the months of other reforms' changes), a short month after a long one, and the
// grid drawn elsewhere in other colours.
#include "calendar/month_grid.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calendar_math/calendar_math.h"
#include "console/console.h"
#include "console/cp437.h"
#include "test_kit/screen_dump.h"
#include "test_kit/test_device.h"

namespace {

// At this corner the top border lies on row 11, the heads on row 12, the separator on row 13, the
// six week rows on rows 14-19 and the bottom border on row 20. The tests that use bare row numbers
// such as 14 or 19 depend on it.
constexpr std::int16_t kGridRow = 11;
constexpr std::int16_t kGridColumn = 22;
// Seven cells of five columns, each opened by a vertical line, plus the closing line: 7 * 5 + 1 =
// 36. This counts screen cells, not the bytes of the UTF-8 texts below, where a line glyph takes
// three.
constexpr std::size_t kGridWidth = 36;

const std::string kTop = "┌────┬────┬────┬────┬────┬────┬────┐";
const std::string kHeader = "│Dom │Lun │Mar │Mer │Gio │Ven │Sab │";
const std::string kSeparator = "├────┼────┼────┼────┼────┼────┼────┤";
const std::string kEmpty = "│    │    │    │    │    │    │    │";
const std::string kBottom = "└────┴────┴────┴────┴────┴────┴────┘";

// A week row as it reads: seven cells, each a day (0 for an empty cell) between blanks.
std::string Week(const std::array<int, 7>& days) {
  std::string row = "│";
  for (const int day : days) {
    // The number is padded to two places so that every cell is equally wide: 5 gives " 5", 15
    // stays "15" and 0 gives two blanks. With the blanks and line added next, 5 reads "  5 │".
    const std::string number = day == 0 ? "  " : (day < 10 ? " " : "") + std::to_string(day);
    row += " " + number + " │";
  }
  return row;
}

class MonthGridTest : public ::testing::Test {
 protected:
  // The week start and the filled rows outlive a single drawing, so both are reset here; otherwise
  // a test's result would depend on which one ran before it.
  void SetUp() override {
    calendar::SetWeekStart(calendar::WeekStart::kSunday);
    calendar::ClearGridRows();
  }
  // GoogleTest runs this even after a fatal assertion has cut a test short, so Monday weeks cannot
  // leak into tests outside this fixture.
  void TearDown() override { calendar::SetWeekStart(calendar::WeekStart::kSunday); }

  // The grid's line at screen row (1-25) in UTF-8, from the grid's column on.
  std::string GridLine(int row, int column = kGridColumn) const {
    // Columns count from 1 and string offsets from 0, so column 22 starts at offset 21. The cut
    // comes before the conversion because one screen cell is one byte only in code page 437.
    return console::Cp437ToUtf8(
        model.RowText(row).substr(static_cast<std::size_t>(column - 1), kGridWidth));
  }

  // Fills and draws month/year under reform the way the main program does: the month from its
  // first day that exists.
  void ShowMonth(std::int16_t month, std::int16_t year,
                 calendar_math::JulianDay reform = calendar_math::kDefaultReform) {
    const std::int16_t first = calendar_math::FirstDayOfMonth(month, year, reform);
    // The third argument is the day before the first one shown, so the n-th counted day is that
    // value plus n. In October 1582 the fifth counted day is thus the 15th. Taking the 1st instead
    // of the first existing day would go wrong for a month such as January 1583 that begins on the
    // 5th.
    calendar::FillGrid(calendar_math::FirstWeekday(month, year, reform),
                       calendar_math::DaysInMonth(month, year, reform),
                       calendar_math::DateToJulianDay(first, month, year, reform) - 1.0, reform);
    calendar::DrawGrid(kGridRow, kGridColumn);
  }

  // The order of these members matters: the guard is built from the device and is destroyed before
  // it, and the model is bound once the guard is in place.
  console::TestDevice device;
  console::ScopedDevice guard{device};
  const console::ScreenModel& model = console::Model();
};

TEST_F(MonthGridTest, ResetShowsTheFrameWithSixEmptyRows) {
  console::SetColours(7, 9);
  console::ClearScreen();
  calendar::ResetGrid(kGridRow, kGridColumn);
  const std::vector<std::string> expected = {kTop,   kHeader, kSeparator, kEmpty, kEmpty,
                                             kEmpty, kEmpty,  kEmpty,     kEmpty, kBottom};
  for (std::size_t line = 0; line < expected.size(); ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(GridLine(kGridRow + static_cast<int>(line)), expected[line]);
  }
  // Columns 21 and 58 are the neighbours of the grid, which covers 22-57; they must stay blank.
  EXPECT_EQ(model.At(kGridRow, kGridColumn - 1).glyph, ' ');
  EXPECT_EQ(model.At(kGridRow, kGridColumn + 36).glyph, ' ');
  // The bottom border is on row 20, so drawing leaves the cursor one row below it, on row 21.
  EXPECT_EQ(model.CursorRow(), kGridRow + 10);
  test_support::ExpectGoldenScreen(model, "month_grid_empty");
}

TEST_F(MonthGridTest, TheGridTextsAreCodePage437Bytes) {
  // Drawn at the top left corner, the grid has its columns at the same offsets in the row text,
  // the right edge at 35. The raw bytes are compared so that the result does not rest on the
  // conversion to UTF-8.
  calendar::DrawGrid(1, 1);
  EXPECT_EQ(model.RowText(1).substr(0, 6), "\xDA\xC4\xC4\xC4\xC4\xC2");
  EXPECT_EQ(model.RowText(1)[35], '\xBF');
  EXPECT_EQ(model.RowText(3).substr(0, 6), "\xC3\xC4\xC4\xC4\xC4\xC5");
  EXPECT_EQ(model.RowText(3)[35], '\xB4');
  EXPECT_EQ(model.RowText(10).substr(0, 6), "\xC0\xC4\xC4\xC4\xC4\xC1");
  EXPECT_EQ(model.RowText(10)[35], '\xD9');
  EXPECT_EQ(model.RowText(4)[0], '\xB3');
}

struct MonthCase {
  const char* label;
  std::int16_t month;
  std::int16_t year;  // astronomical
  // 0 is Sunday and 6 Saturday.
  int weekdayOfFirst;
  // A week written as {} is all zeros and so expects an empty row, which also checks that nothing
  // is drawn past the month's end.
  std::array<std::array<int, 7>, 6> weeks;
};

TEST_F(MonthGridTest, MonthsFillTheirWeekRows) {
  // The rows needed follow from the blank cells before the first day plus the days: October 1582
  // has 1 + 21 = 22 cells and takes four rows, May 2021 has 6 + 31 = 37 and takes six.
  const MonthCase cases[] = {
      {"October 1582 skips from the 4th to the 15th",
       10,
       1582,
       1,
       {{{0, 1, 2, 3, 4, 15, 16},
         {17, 18, 19, 20, 21, 22, 23},
         {24, 25, 26, 27, 28, 29, 30},
         {31, 0, 0, 0, 0, 0, 0},
         {},
         {}}}},
      {"February 2015 fills exactly four rows",
       2,
       2015,
       0,
       {{{1, 2, 3, 4, 5, 6, 7},
         {8, 9, 10, 11, 12, 13, 14},
         {15, 16, 17, 18, 19, 20, 21},
         {22, 23, 24, 25, 26, 27, 28},
         {},
         {}}}},
      {"May 2021 needs all six rows",
       5,
       2021,
       6,
       {{{0, 0, 0, 0, 0, 0, 1},
         {2, 3, 4, 5, 6, 7, 8},
         {9, 10, 11, 12, 13, 14, 15},
         {16, 17, 18, 19, 20, 21, 22},
         {23, 24, 25, 26, 27, 28, 29},
         {30, 31, 0, 0, 0, 0, 0}}}},
      {"January 4713 BC, the first month of the range",
       1,
       -4712,
       1,
       {{{0, 1, 2, 3, 4, 5, 6},
         {7, 8, 9, 10, 11, 12, 13},
         {14, 15, 16, 17, 18, 19, 20},
         {21, 22, 23, 24, 25, 26, 27},
         {28, 29, 30, 31, 0, 0, 0},
         {}}}},
  };
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Fatal, since a wrong first weekday would shift every row and bury the cause under
    // mismatches.
    ASSERT_EQ(calendar_math::FirstWeekday(c.month, c.year), c.weekdayOfFirst);
    ShowMonth(c.month, c.year);
    for (std::size_t week = 0; week < c.weeks.size(); ++week) {
      SCOPED_TRACE(testing::Message() << "week row " << week + 1);
      const int screenRow = kGridRow + 3 + static_cast<int>(week);
      EXPECT_EQ(GridLine(screenRow), Week(c.weeks[week]));
    }
    EXPECT_EQ(GridLine(kGridRow + 9), kBottom);
  }
}

struct ReformMonthCase {
  const char* label;
  // The first day counted in the new calendar; the day before it is the last of the old one.
  calendar_math::JulianDay reform;
  std::int16_t month;
  std::int16_t year;
  std::array<std::array<int, 7>, 6> weeks;
};

// The months of a change under other reforms, each day numbered by its own calendar: a month
// that ends early, one that begins after its 1st, both sides of a year's end.
TEST_F(MonthGridTest, MonthsOfAChangeShowTheDaysTheyHad) {
  // Reads the date as Gregorian whatever the year, so a reform day can be named by its new-style
  // date.
  const auto gregorian = [](int day, int month, int year) {
    return calendar_math::DateToJulianDay(
        static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
        static_cast<std::int16_t>(year), calendar_math::kGregorianEverywhere);
  };
  // This day is 26 December 1582 in the old calendar, so December stops at the 25th and January
  // starts at the 5th. Both cases share the one reform.
  const calendar_math::JulianDay acrossYearEnd = gregorian(5, 1, 1583);
  const ReformMonthCase cases[] = {
      {"February 1700 ends on the 18th",
       gregorian(1, 3, 1700),
       2,
       1700,
       {{{0, 0, 0, 0, 1, 2, 3},
         {4, 5, 6, 7, 8, 9, 10},
         {11, 12, 13, 14, 15, 16, 17},
         {18},
         {},
         {}}}},
      {"February 1918 begins on the 14th",
       gregorian(14, 2, 1918),
       2,
       1918,
       {{{0, 0, 0, 0, 14, 15, 16},
         {17, 18, 19, 20, 21, 22, 23},
         {24, 25, 26, 27, 28},
         {},
         {},
         {}}}},
      {"December 1582 ends on the 25th",
       acrossYearEnd,
       12,
       1582,
       {{{0, 0, 0, 0, 0, 0, 1},
         {2, 3, 4, 5, 6, 7, 8},
         {9, 10, 11, 12, 13, 14, 15},
         {16, 17, 18, 19, 20, 21, 22},
         {23, 24, 25},
         {}}}},
      {"January 1583 begins on the 5th",
       acrossYearEnd,
       1,
       1583,
       {{{0, 0, 0, 5, 6, 7, 8},
         {9, 10, 11, 12, 13, 14, 15},
         {16, 17, 18, 19, 20, 21, 22},
         {23, 24, 25, 26, 27, 28, 29},
         {30, 31},
         {}}}},
  };
  for (const ReformMonthCase& c : cases) {
    SCOPED_TRACE(c.label);
    ShowMonth(c.month, c.year, c.reform);
    for (std::size_t week = 0; week < c.weeks.size(); ++week) {
      SCOPED_TRACE(testing::Message() << "week row " << week + 1);
      EXPECT_EQ(GridLine(kGridRow + 3 + static_cast<int>(week)), Week(c.weeks[week]));
    }
  }
}

TEST_F(MonthGridTest, AShortMonthAfterALongOneLeavesNoOldDays) {
  ShowMonth(5, 2021);
  // Row 19 is the sixth week row. Unless it holds days first, finding it empty later would prove
  // nothing.
  ASSERT_EQ(GridLine(19), Week({30, 31, 0, 0, 0, 0, 0}));
  ShowMonth(2, 2015);
  EXPECT_EQ(GridLine(17), Week({22, 23, 24, 25, 26, 27, 28}));
  EXPECT_EQ(GridLine(18), kEmpty);
  EXPECT_EQ(GridLine(19), kEmpty);
  // October puts a blank where February had its 1, so leading cells must be overwritten too.
  ShowMonth(10, 1582);
  EXPECT_EQ(GridLine(14), Week({0, 1, 2, 3, 4, 15, 16}));
}

TEST_F(MonthGridTest, FillingDrawsNothingAndTheRowsKeepTheMonthUntilCleared) {
  calendar::FillGrid(1, 21, calendar_math::DateToJulianDay(1, 10, 1582) - 1.0);
  for (int row = 1; row <= console::ScreenModel::kRows; ++row) {
    ASSERT_EQ(model.RowText(row), std::string(80, ' ')) << row;
  }
  calendar::DrawGrid(kGridRow, kGridColumn);
  // The second drawing shows that the first does not use up the filled rows.
  calendar::DrawGrid(kGridRow, kGridColumn);
  EXPECT_EQ(GridLine(14), Week({0, 1, 2, 3, 4, 15, 16}));
  calendar::ClearGridRows();
  EXPECT_EQ(GridLine(14), Week({0, 1, 2, 3, 4, 15, 16})) << "clearing draws nothing";
  calendar::ResetGrid(kGridRow, kGridColumn);
  EXPECT_EQ(GridLine(14), kEmpty);
}

TEST_F(MonthGridTest, DrawsAtAnyCornerInTheCurrentColours) {
  console::SetColours(14, 9);
  calendar::FillGrid(0, 28, calendar_math::DateToJulianDay(1, 2, 2015) - 1.0);
  // From column 45 the 36 columns end exactly on column 80, the edge where the cursor wraps by
  // itself.
  calendar::DrawGrid(2, 45);
  EXPECT_EQ(GridLine(2, 45), kTop);
  EXPECT_EQ(GridLine(5, 45), Week({1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(GridLine(11, 45), kBottom);
  // The background was set as 9 but is expected in the cell as 1.
  EXPECT_EQ(model.At(2, 45), (console::Cell{0xDA, 14, 1}));
  EXPECT_EQ(model.At(11, 80), (console::Cell{0xD9, 14, 1}));
  EXPECT_EQ(model.At(2, 44), (console::Cell{' ', 7, 0}));
  EXPECT_EQ(model.At(12, 1), (console::Cell{' ', 7, 0})) << "a line ending on column 80 wraps once";
}

// Weeks from Monday: the heads move Sunday to the end, and each day moves with its weekday, so
// a month that begins on a Sunday fills the last cell of its first row.
TEST_F(MonthGridTest, WeeksFromMondayMoveSundayToTheEnd) {
  calendar::SetWeekStart(calendar::WeekStart::kMonday);
  calendar::ResetGrid(kGridRow, kGridColumn);
  EXPECT_EQ(GridLine(kGridRow + 1), "│Lun │Mar │Mer │Gio │Ven │Sab │Dom │");
  EXPECT_EQ(GridLine(kGridRow + 3), kEmpty);
  // Sunday, weekday 0, lands in the seventh cell: February 2015 needs 6 + 28 = 34 cells and so
  // five rows, against four with weeks from Sunday.
  const struct {
    const char* label;
    std::int16_t month;
    std::int16_t year;
    std::array<std::array<int, 7>, 6> weeks;
  } cases[] = {
      {"October 1582 begins on a Monday: one row fewer",
       10,
       1582,
       {{{1, 2, 3, 4, 15, 16, 17},
         {18, 19, 20, 21, 22, 23, 24},
         {25, 26, 27, 28, 29, 30, 31},
         {},
         {},
         {}}}},
      {"February 2015 begins on a Sunday: alone in its first row",
       2,
       2015,
       {{{0, 0, 0, 0, 0, 0, 1},
         {2, 3, 4, 5, 6, 7, 8},
         {9, 10, 11, 12, 13, 14, 15},
         {16, 17, 18, 19, 20, 21, 22},
         {23, 24, 25, 26, 27, 28, 0},
         {}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ShowMonth(c.month, c.year);
    EXPECT_EQ(GridLine(kGridRow + 1), "│Lun │Mar │Mer │Gio │Ven │Sab │Dom │");
    for (std::size_t week = 0; week < c.weeks.size(); ++week) {
      SCOPED_TRACE(testing::Message() << "week row " << week + 1);
      EXPECT_EQ(GridLine(kGridRow + 3 + static_cast<int>(week)), Week(c.weeks[week]));
    }
  }
  calendar::SetWeekStart(calendar::WeekStart::kSunday);
  // No filling or reset comes between the switch and this drawing, so the heads cannot have been
  // fixed when the month was filled.
  calendar::DrawGrid(kGridRow, kGridColumn);
  EXPECT_EQ(GridLine(kGridRow + 1), kHeader) << "the heads follow the week start when drawn";
}

}  // namespace

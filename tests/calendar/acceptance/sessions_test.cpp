// Whole sessions of calendario typed as keys on a real terminal: months shown after and before
// Christ, entries the form refuses (the terminal's bell, the field still open with the entry in
// it), and the Esc chain back through the fields and out, with the user's screen back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "tests/calendar/acceptance/calendar_run.h"

namespace {

using acceptance::kEraColumn;
using acceptance::kFormRow;
using acceptance::kMonthColumn;
using acceptance::kYearColumn;
using pty_harness::PtyProgram;

constexpr int kTitleRow = 10;
constexpr char kEsc[] = "\x1b";

// A row's columns first to last (ASCII rows only).
std::string Columns(const PtyProgram& program, int row, int first, int last) {
  // Columns count from 1 and substr from 0, so 30 to 51 becomes substr(29, 22). substr counts
  // bytes, which match cells only while the row is ASCII: a frame glyph takes three bytes and
  // would shift everything after it.
  return program.RowText(row).substr(static_cast<std::size_t>(first - 1),
                                     static_cast<std::size_t>(last - first + 1));
}

std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

TEST(Sessions, October1582ShowsTheDaysAroundTheCalendarChange) {
  for (const int rows : {25, 24}) {
    SCOPED_TRACE("80x" + std::to_string(rows));
    PtyProgram program(acceptance::CalendarOptions(rows));
    ASSERT_TRUE(program.WaitForIdle());
    // Sent without Enter, so that the capitals can be checked while the field is still open. Three
    // letters overwrite all of today's month, which keeps the test independent of the date.
    ASSERT_TRUE(program.SendAndWait("ott"));
    EXPECT_EQ(Columns(program, kFormRow, kMonthColumn, kMonthColumn + 2), "OTT");
    ASSERT_TRUE(program.SendAndWait("\r1582\rD\r"));

    EXPECT_EQ(Columns(program, kTitleRow, 30, 51), "OTTOBRE      1582 d.C.");
    // Seven day cells of five columns and the closing border make 36. The 4 is followed directly
    // by the 15. This row has to go through Glyphs, as its borders are not ASCII.
    EXPECT_EQ(acceptance::Glyphs(program, 14, 22, 36), "│    │  1 │  2 │  3 │  4 │ 15 │ 16 │");
    EXPECT_EQ(program.BellCount(), 0);
    EXPECT_EQ(acceptance::FieldCursorColumn(program), kMonthColumn) << "the form is open again";
    acceptance::ExpectGoldenScreen(program, "acceptance_october_1582");
  }
}

// A row's label as a test name: letters and digits, the rest as "_".
template <typename Row>
std::string LabelName(const ::testing::TestParamInfo<Row>& info) {
  // GoogleTest takes only letters, digits and underscores in a parameter's name, and no name
  // twice: "44 BC" becomes "44_BC", so labels that differ only in punctuation would clash. The
  // cast to unsigned char is needed because isalnum is undefined for a negative char.
  std::string name = info.param.label;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

// The title is 22 characters and the form 31, padded with blanks to the full width compared, so
// that a character left over from an earlier text fails the test.
struct MonthRow {
  const char* label;
  const char* keys;   // typed into the first form
  const char* title;  // row 10, columns 30 to 51
  const char* form;   // row 5, columns 17 to 47, as the form opens again
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MonthRow. Without it a failure would print the struct's raw bytes.
void PrintTo(const MonthRow& row, std::ostream* out) {
  *out << row.label;
}

// The year field opens with today's four digits and typing overwrites them, so a shorter year
// needs a Del (ESC [3~) for each digit left: two after "44" or "-5", three after "1". With era D,
// -5 shows as 1 - (-5) = 6 a.C.
const MonthRow kMonthRows[] = {
    {"44 BC", "mar\r44\x1b[3~\x1b[3~\ra\r", "MARZO        44 a.C.  ",
     "Mese: MAR  Anno: 44    Epoca: A"},
    {"1 BC", "feb\r1\x1b[3~\x1b[3~\x1b[3~\rA\r", "FEBBRAIO     1 a.C.   ",
     "Mese: FEB  Anno: 1     Epoca: A"},
    {"first month", "gen\r4713\ra\r", "GENNAIO      4713 a.C.", "Mese: GEN  Anno: 4713  Epoca: A"},
    {"last month", "dic\r3000\rD\r", "DICEMBRE     3000 d.C.", "Mese: DIC  Anno: 3000  Epoca: D"},
    {"negative year after Christ", "set\r-5\x1b[3~\x1b[3~\rD\r", "SETTEMBRE    6 a.C.   ",
     "Mese: SET  Anno:-5     Epoca: D"},
};

// One session per row, so that ctest runs them side by side: each costs its key pauses.
class MonthShown : public ::testing::TestWithParam<MonthRow> {};

TEST_P(MonthShown, BeforeOrAfterChristAndTheFormReopensWithTheYearAsWritten) {
  const MonthRow& row = GetParam();
  SCOPED_TRACE(row.label);
  PtyProgram program(acceptance::CalendarOptions());
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait(row.keys));
  EXPECT_EQ(Columns(program, kTitleRow, 30, 51), row.title) << program.ScreenText();
  // The form keeps the entry as typed, not as the title gives it: after "-5" it reads "Anno:-5",
  // with the sign in the column before the year field, while the title says 6 a.C.
  EXPECT_EQ(Columns(program, kFormRow, 17, 47), row.form) << program.ScreenText();
  EXPECT_EQ(program.BellCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sessions, MonthShown, ::testing::ValuesIn(kMonthRows),
                         LabelName<MonthRow>);

TEST(Sessions, ALongerTitleIsWhollyReplacedByAShorterOne) {
  PtyProgram program(acceptance::CalendarOptions());
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("set\r4713\rA\r"));
  ASSERT_EQ(Columns(program, kTitleRow, 30, 51), "SETTEMBRE    4713 a.C.");
  // The form has reopened with 4713 and A, so 7 replaces the 4, three Dels remove 713, and D
  // replaces the A.
  ASSERT_TRUE(program.SendAndWait("mag\r7\x1b[3~\x1b[3~\x1b[3~\rD\r"));
  // The whole row is compared, 29 + 19 + 32 = 80 columns, so a remnant of the longer name or year
  // shows wherever it stands.
  EXPECT_EQ(program.RowText(kTitleRow), Blanks(29) + "MAGGIO       7 d.C." + Blanks(32));
}

// An entry the form refuses, and the keys that then complete it.
struct RefusalRow {
  const char* label;
  const char* keys;
  int column;         // the field asked again, where its cursor stands
  const char* shown;  // row 5 from that column on (a shade is an empty cell); nullptr: today's
                      // year, with era "D"
  const char* then;   // keys that go on to a month shown
  const char* title;  // row 10, columns 30 to 51
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
  *out << row.label;
}

// The keys in "then" go on from the refused field, not from a new form: after year 0 a single "1"
// replaces the 0. A year out of range is refused only once the era is entered, and the form then
// offers today's year with D. The last row accepts that D with Enter alone, so its "d.C." shows
// that the typed A is gone.
const RefusalRow kRefusalRows[] = {
    {"no such month", "xyz\r", kMonthColumn, "XYZ", "ott\r1582\rD\r", "OTTOBRE      1582 d.C."},
    {"month too short", "ge\x1b[3~\r", kMonthColumn, "GE ", "gen\r1582\rD\r",
     "GENNAIO      1582 d.C."},
    {"month ended with Tab", "abc\t", kMonthColumn, "ABC", "apr\t1582\tD\t",
     "APRILE       1582 d.C."},
    {"year 0", "ott\r0\x1b[3~\x1b[3~\x1b[3~\r", kYearColumn, "0", "1\rD\r",
     "OTTOBRE      1 d.C.   "},
    {"no such era", "ott\r1582\rx\r", kEraColumn, "X", "d\r", "OTTOBRE      1582 d.C."},
    {"blank era", "ott\r1582\r \r", kEraColumn, "▒", "D\r", "OTTOBRE      1582 d.C."},
    {"after 3000", "ott\r3001\rD\r", kYearColumn, nullptr, "2000\rD\r", "OTTOBRE      2000 d.C."},
    {"before 4713 BC", "ott\r4714\rA\r", kYearColumn, nullptr, "2000\r\r",
     "OTTOBRE      2000 d.C."},
};

class Refusal : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(Refusal, RingsTheBellAndLeavesTheFieldOpenWithTheEntry) {
  const RefusalRow& row = GetParam();
  SCOPED_TRACE(row.label);
  // The date is read before the program starts and again after the keys, so the year it offers
  // matches one of the two even if the year changes in between.
  const acceptance::FormDate before = acceptance::TodaysFormDate();
  PtyProgram program(acceptance::CalendarOptions());
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait(row.keys));
  const acceptance::FormDate after = acceptance::TodaysFormDate();

  EXPECT_EQ(program.BellCount(), 1);
  EXPECT_EQ(acceptance::FieldCursorColumn(program), row.column)
      << "the refused field is asked again";
  if (row.shown != nullptr) {
    const std::string shown = row.shown;
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "▒" is three
    // bytes but one cell.
    const auto glyphs =
        std::count_if(shown.begin(), shown.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    EXPECT_EQ(acceptance::Glyphs(program, kFormRow, row.column, static_cast<int>(glyphs)), shown);
  } else {
    const std::string year = Columns(program, kFormRow, kYearColumn, kYearColumn + 3);
    EXPECT_TRUE(year == before.year || year == after.year) << year;
    EXPECT_EQ(program.Cell(kFormRow, kEraColumn).glyph, "D");
  }
  EXPECT_EQ(program.RowText(kTitleRow), Blanks(80)) << "no month shown";

  ASSERT_TRUE(program.SendAndWait(row.then));
  EXPECT_EQ(Columns(program, kTitleRow, 30, 51), row.title) << program.ScreenText();
  // The count runs over the whole session, so it is still 1 only if the completing keys rang no
  // bell.
  EXPECT_EQ(program.BellCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sessions, Refusal, ::testing::ValuesIn(kRefusalRows),
                         LabelName<RefusalRow>);

TEST(Sessions, EscStepsBackThroughTheFieldsAndQuitsWithTheUsersScreenBack) {
  for (const int rows : {25, 24}) {
    SCOPED_TRACE("80x" + std::to_string(rows));
    pty_harness::Options options = acceptance::CalendarAfterShellLine("$ calendario");
    options.rows = rows;
    PtyProgram program(options);
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.SendAndWait("ott\r15"));
    // Only the two typed digits are compared; the other two are still those of today's year.
    ASSERT_EQ(Columns(program, kFormRow, kYearColumn, kYearColumn + 3).substr(0, 2), "15");
    ASSERT_TRUE(program.SendAndWait("\r"));
    ASSERT_EQ(acceptance::FieldCursorColumn(program), kEraColumn);

    // Each Esc is sent alone and waited for, because bytes right behind it could be read with it
    // as one key, as in Alt+Backspace.
    ASSERT_TRUE(program.SendAndWait(kEsc));
    EXPECT_EQ(acceptance::FieldCursorColumn(program), kYearColumn) << "back in the year field";
    EXPECT_EQ(Columns(program, kFormRow, kYearColumn, kYearColumn + 1), "15");
    ASSERT_TRUE(program.SendAndWait(kEsc));
    EXPECT_EQ(acceptance::FieldCursorColumn(program), kMonthColumn) << "back in the month field";
    EXPECT_EQ(Columns(program, kFormRow, kMonthColumn, kMonthColumn + 2), "OTT");
    EXPECT_EQ(program.BellCount(), 0);

    // The last Esc ends the program, so the test waits for its exit rather than for it to go idle.
    program.Send(kEsc);
    const pty_harness::ExitStatus status = program.WaitForExit();
    EXPECT_TRUE(status.exited);
    EXPECT_EQ(status.code, 0);
    acceptance::ExpectTerminalRestored(program);
    // The shell line's 12 characters and 68 blanks fill the 80 columns, so nothing of the calendar
    // may remain beside it.
    EXPECT_EQ(program.RowText(1), "$ calendario" + Blanks(68)) << program.ScreenText();
    for (int row = 2; row <= rows; ++row) {
      EXPECT_EQ(program.RowText(row), Blanks(80)) << "row " << row;
    }
    // A background of -1 is the terminal's default, not a colour set by the program.
    EXPECT_EQ(program.Cell(1, 1).background, -1) << "the user's colours";
  }
}

}  // namespace

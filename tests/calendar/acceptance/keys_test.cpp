// The keys of a PC keyboard as calendario gets them from a real terminal: Alt+Backspace gives
// the scan-code echo (14) and editing goes on, a key with a scan code of 59 or above (Ctrl+Home)
// ends the field, and the keypad in application mode types a year. Rows and columns count from
// 1; the echo is row 20 from column 50.
#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "tests/calendar/acceptance/calendar_run.h"

namespace {

using acceptance::kEraColumn;
using acceptance::kFormRow;
using acceptance::kMonthColumn;
using acceptance::kYearColumn;
using pty_harness::PtyProgram;

constexpr int kEchoRow = 20;
constexpr int kEchoColumn = 50;
constexpr int kEchoCodeColumn = 57;
constexpr char kAltBackspace[] = "\033\x7f";
constexpr char kCtrlHome[] = "\033[1;5H";

// The terminals whose keypad is switched to application mode, as tmux is.
class Keys : public ::testing::TestWithParam<const char*> {
 protected:
  pty_harness::Options Options() const { return acceptance::CalendarOptions(25, 80, GetParam()); }
};

// The echo of scan code 14: its code page 437 glyph at column 50, " 14 " from column 57.
void ExpectEchoOf14(const PtyProgram& program) {
  EXPECT_EQ(program.Cell(kEchoRow, kEchoColumn).glyph, console::Cp437ToUtf8("\x0e"));
  EXPECT_EQ(acceptance::Glyphs(program, kEchoRow, kEchoCodeColumn, 4), " 14 ")
      << program.ScreenText();
}

TEST_P(Keys, AltBackspaceEchoesItsScanCodeAndTheFieldGoesOn) {
  PtyProgram program(Options());
  ASSERT_TRUE(program.WaitForIdle());
  const acceptance::FormDate today = acceptance::TodaysFormDate();

  // In the month field it once ended the program (Esc, then Backspace).
  ASSERT_TRUE(program.SendAndWait(kAltBackspace)) << "the program must go on";
  ExpectEchoOf14(program);
  EXPECT_EQ(acceptance::FieldCursorColumn(program), kMonthColumn);
  EXPECT_EQ(acceptance::Glyphs(program, kFormRow, kMonthColumn, 3), today.month);

  // In the year field it once went back to the month and deleted its first letter.
  ASSERT_TRUE(program.SendAndWait("\r"));
  ASSERT_EQ(acceptance::FieldCursorColumn(program), kYearColumn);
  ASSERT_TRUE(program.SendAndWait(kAltBackspace));
  ExpectEchoOf14(program);
  EXPECT_EQ(acceptance::FieldCursorColumn(program), kYearColumn);
  EXPECT_EQ(acceptance::Glyphs(program, kFormRow, kMonthColumn, 3), today.month);
  EXPECT_EQ(acceptance::Glyphs(program, kFormRow, kYearColumn, 4), today.year);
  EXPECT_EQ(program.BellCount(), 0);
}

TEST_P(Keys, CtrlHomeEndsTheFieldLikeAnyKeyFrom59Up) {
  PtyProgram program(Options());
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait(std::string("ott") + kCtrlHome));
  EXPECT_EQ(acceptance::FieldCursorColumn(program), kYearColumn);
  EXPECT_EQ(acceptance::Glyphs(program, kFormRow, kMonthColumn, 3), "OTT");
}

TEST_P(Keys, TheKeypadInApplicationModeTypesAYear) {
  PtyProgram program(Options());
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("ott\r"));
  // Keypad 1, 5, 8, 2 and the keypad's Enter.
  ASSERT_TRUE(program.SendAndWait("\033Oq\033Ou\033Ox\033Or"));
  EXPECT_EQ(acceptance::Glyphs(program, kFormRow, kYearColumn, 4), "1582");
  ASSERT_TRUE(program.SendAndWait("\033OM"));
  EXPECT_EQ(acceptance::FieldCursorColumn(program), kEraColumn);
  ASSERT_TRUE(program.SendAndWait("D\r"));
  EXPECT_NE(program.RowText(10).find("OTTOBRE"), std::string::npos) << program.ScreenText();
  EXPECT_NE(program.RowText(10).find("1582"), std::string::npos) << program.ScreenText();
}

// A screen reader or braille display follows the terminal's cursor: hidden while a field is
// edited, it rests on the cell under the field editor's cursor after every kind of key.
TEST_P(Keys, TheHiddenCursorRestsOnTheFieldsCursorCell) {
  struct Step {
    const char* label;
    const char* keys;
    int column;           // on the form's row
    bool insert = false;  // insert mode: the cursor cell is drawn in the values' colour
  };
  const Step steps[] = {
      {"the start", "", kMonthColumn},
      {"a letter", "g", kMonthColumn + 1},
      {"Right", "\033[C", kMonthColumn + 2},
      {"Right refused on the last cell", "\033[C", kMonthColumn + 2},
      {"Left", "\033[D", kMonthColumn + 1},
      {"Ins", "\033[2~", kMonthColumn + 1, true},
      {"Backspace", "\x7f", kMonthColumn, true},
      {"Del", "\033[3~", kMonthColumn, true},
      {"Ins back to overwrite", "\033[2~", kMonthColumn},
      {"the scan-code echo elsewhere", kAltBackspace, kMonthColumn},
      {"a month typed into the last cell", "ott", kMonthColumn + 2},
      {"Enter to the year", "\r", kYearColumn},
      {"a digit", "1", kYearColumn + 1},
      {"Enter to the era", "\r", kEraColumn},
  };
  PtyProgram program(Options());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    ASSERT_TRUE(program.SendAndWait(step.keys));
    EXPECT_FALSE(program.CursorVisible());
    EXPECT_EQ(program.CursorRow(), kFormRow);
    EXPECT_EQ(program.CursorColumn(), step.column);
    if (!step.insert) {
      EXPECT_EQ(acceptance::FieldCursorColumn(program), step.column) << "the cell drawn so";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, Keys, ::testing::Values("xterm-256color", "tmux-256color"),
                         [](const auto& param) {
                           std::string name = param.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

// What happens to a calendario session on a real terminal around the keys: every control
// character typed into the month field, the window resized while the form is open, terminals
// with 8 colours or a locale that is not UTF-8, and the signals that end it mid-edit.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "console/cp437.h"
#include "tests/acceptance/calendar_run.h"

namespace {

using acceptance::kFormRow;
using acceptance::kMonthColumn;
using acceptance::kYearColumn;
using pty_harness::PtyProgram;

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;
constexpr char kOctober1582[] = "ott\r1582\rD\r";

// The form's fixed labels on row 5: first and last column of each.
constexpr int kLabelSpans[][2] = {{17, 22}, {28, 32}, {40, 46}, {49, 63}};

std::vector<int> ControlBytes() {
  std::vector<int> bytes;
  for (int byte = 0; byte < 32; ++byte) {
    if (byte != 27) {
      bytes.push_back(byte);
    }
  }
  bytes.push_back(127);
  return bytes;
}

// Every byte below 32 and DEL, but Esc (which leaves the program from this field), typed one
// after the other into the month field of one session: typed, or taken as the editing key it
// is, none moves, clears or rings anything on the screen. After each the field is brought
// back as it was (the letter put back on its first cell, Esc back from the year field).
TEST(ControlCharacters, TypedIntoTheMonthFieldLeaveEveryOtherLineIntact) {
  PtyProgram program(acceptance::CalendarOptions());
  ASSERT_TRUE(program.WaitForIdle());
  for (const int code : ControlBytes()) {
    const char byte = static_cast<char>(code);
    SCOPED_TRACE(code);
    const acceptance::Snapshot before = acceptance::Take(program);
    const int bells = program.BellCount();
    const std::string letter = program.Cell(kFormRow, kMonthColumn).glyph;
    ASSERT_TRUE(program.SendAndWait(std::string(1, byte)));
    const acceptance::Snapshot after = acceptance::Take(program);

    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const bool label = row == kFormRow && [&] {
          for (const auto& span : kLabelSpans) {
            if (column >= span[0] && column <= span[1]) {
              return true;
            }
          }
          return false;
        }();
        if (row != kFormRow || label) {
          ASSERT_EQ(acceptance::CellOf(after, row, column), acceptance::CellOf(before, row, column))
              << "row " << row << " column " << column << "\n"
              << program.ScreenText();
        }
      }
    }
    EXPECT_EQ(program.BellCount(), bells);
    EXPECT_TRUE(program.AlternateScreen());

    const pty_harness::ScreenCell first = program.Cell(kFormRow, kMonthColumn);
    switch (byte) {
      case '\t':  // Tab, Enter and Ctrl+J (which some terminals send for Enter) end the field:
      case '\r':  // the month is accepted, the year is asked
      case '\n':
        EXPECT_EQ(acceptance::FieldCursorColumn(program), kYearColumn);
        ASSERT_TRUE(program.SendAndWait("\x1b"));
        break;
      case '\b':  // Backspace on the first cell deletes the letter under the cursor
      case '\x7f':
        EXPECT_EQ(acceptance::FieldCursorColumn(program), kMonthColumn);
        EXPECT_EQ(first.glyph, CellOf(before, kFormRow, kMonthColumn + 1).substr(0, 1));
        ASSERT_TRUE(program.SendAndWait("\x1b[2~" + letter + "\x1b[2~\x1b[D"));
        break;
      case '\0':  // Ctrl+Space is no key: nothing changes
        EXPECT_EQ(acceptance::FieldCursorColumn(program), kMonthColumn);
        EXPECT_TRUE(after == before);
        break;
      default:  // typed into the first cell, shown as its code page 437 glyph
        EXPECT_EQ(acceptance::FieldCursorColumn(program), kMonthColumn + 1);
        EXPECT_EQ(first.glyph, console::Cp437ToUtf8(std::string(1, byte)));
        ASSERT_TRUE(program.SendAndWait("\x1b[D" + letter + "\x1b[D"));
    }
    ASSERT_EQ(acceptance::FieldCursorColumn(program), kMonthColumn);
    ASSERT_TRUE(acceptance::Take(program) == before) << "the field as it was";
  }
}

// The row of the window that holds text, or 0.
int RowWith(const PtyProgram& program, const std::string& text) {
  for (int row = 1; row <= program.Rows(); ++row) {
    if (program.RowText(row).find(text) != std::string::npos) {
      return row;
    }
  }
  return 0;
}

TEST(Resize, KeepsTheSessionThroughASmallWindowAndALargeOne) {
  PtyProgram program(acceptance::CalendarOptions());
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("ott\r15"));  // halfway through the year
  const acceptance::Snapshot before = acceptance::Take(program);
  ASSERT_EQ(acceptance::FieldCursorColumn(program), kYearColumn + 2);

  program.Resize(20, 60);
  ASSERT_TRUE(program.WaitForIdle());
  EXPECT_NE(RowWith(program, "Finestra troppo piccola (60x20): servono almeno 80x24"), 0)
      << program.ScreenText();
  EXPECT_EQ(RowWith(program, "Calendario"), 0) << "only the notice shows";

  program.Resize(25, 80);
  ASSERT_TRUE(program.WaitForIdle());
  EXPECT_TRUE(acceptance::Take(program) == before) << program.ScreenText();

  // Centred in a larger window: the calendar's (1, 1) on the window's (8, 21).
  constexpr int kTop = 8;
  constexpr int kLeft = 21;
  program.Resize(40, 120);
  ASSERT_TRUE(program.WaitForIdle());
  EXPECT_TRUE(acceptance::Take(program, kTop, kLeft) == before) << program.ScreenText();
  EXPECT_EQ(program.Cell(kTop - 1, kLeft).background, -1) << "the margin keeps the user's colours";
  EXPECT_EQ(program.Cell(kTop, kLeft - 1).background, -1);

  ASSERT_TRUE(program.SendAndWait("82\rD\r"));
  acceptance::ExpectGoldenScreen(program, "acceptance_october_1582", {}, kTop, kLeft);
  EXPECT_EQ(program.BellCount(), 0);
}

// Other terminals and locales: the same text, frame in line drawing, bright colours as bold
// where there are only 8.
struct TerminalRow {
  const char* term;
  const char* lang;
  bool eightColours;
};

const TerminalRow kTerminalRows[] = {
    {"xterm", "C", true},
    {"xterm", "C.UTF-8", true},
    {"xterm-256color", "C", false},
};

TEST(OtherTerminals, ShowTheSameTextWithALineDrawingFrameInTheirColours) {
  const std::vector<std::string> golden = acceptance::GoldenRows("acceptance_october_1582");
  ASSERT_EQ(golden.size(), static_cast<std::size_t>(kScreenRows));
  for (const TerminalRow& row : kTerminalRows) {
    SCOPED_TRACE(std::string(row.term) + " " + row.lang);
    PtyProgram program(acceptance::CalendarOptions(25, 80, row.term, row.lang));
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.SendAndWait(kOctober1582));
    for (int line = 1; line <= kScreenRows; ++line) {
      EXPECT_EQ(program.RowText(line), golden[static_cast<std::size_t>(line - 1)])
          << "row " << line;
    }
    const pty_harness::ScreenCell text = program.Cell(2, 13);
    EXPECT_EQ(text.foreground, 7);
    EXPECT_EQ(text.background, 4);
    EXPECT_FALSE(text.bold);
    const pty_harness::ScreenCell value = program.Cell(kFormRow, kYearColumn);  // light red
    EXPECT_EQ(value.foreground, row.eightColours ? 1 : 9);
    EXPECT_EQ(value.bold, row.eightColours);
    EXPECT_EQ(program.Cell(kScreenRows, kScreenColumns).background, 4);
  }
}

struct SignalRow {
  int signal;
  int shellStatus;
};

TEST(Signals, EndTheProgramMidEditWithTheTerminalAndTheUsersScreenBack) {
  for (const SignalRow row : {SignalRow{SIGTERM, 143}, SignalRow{SIGHUP, 129}}) {
    SCOPED_TRACE(row.signal);
    PtyProgram program(acceptance::CalendarAfterShellLine("$ calendario"));
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.SendAndWait("ott\r15"));
    program.Signal(row.signal);
    const pty_harness::ExitStatus status = program.WaitForExit();
    EXPECT_EQ(status.ShellStatus(), row.shellStatus);
    EXPECT_FALSE(status.exited) << "ended by the signal itself";
    acceptance::ExpectTerminalRestored(program);
    EXPECT_EQ(program.RowText(1).substr(0, 12), "$ calendario");
    EXPECT_EQ(RowWith(program, "Calendario"), 0) << program.ScreenText();
  }
}

}  // namespace

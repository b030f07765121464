// What happens to a calendario session on a real terminal around the keys: the window resized
// while the form is open, terminals with 8 colours or a locale that is not UTF-8, a UTF-8
// locale that is not installed, and the signals that end it mid-edit. (Control characters typed in
// one burst: burst_test.cpp.)
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "tests/calendar/acceptance/calendar_run.h"

namespace {

using acceptance::kFormRow;
using acceptance::kYearColumn;
using pty_harness::PtyProgram;

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;
constexpr char kOctober1582[] = "ott\r1582\rD\r";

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

// A locale whose name says UTF-8 is UTF-8 even where it is not installed, as the printed
// calendar already takes it: the frame goes out as UTF-8 glyphs, not the terminal's line
// drawing, and a typed "è" (two bytes) is one character, over the first of the month field.
TEST(OtherLocales, ANameThatSaysUtf8IsUtf8ThoughNotInstalled) {
  PtyProgram program(acceptance::CalendarOptions(25, 80, "xterm-256color", "it_IT.UTF-8"));
  ASSERT_TRUE(program.WaitForIdle());
  EXPECT_NE(program.Output().find("┌────┬"), std::string::npos) << "the frame in UTF-8";
  EXPECT_EQ(program.Output().find("\x1b(0"), std::string::npos) << "no line-drawing set";
  ASSERT_TRUE(program.SendAndWait("\xC3\xA8"));
  EXPECT_EQ(program.RowText(kFormRow).substr(16, 8), "Mese: è") << program.ScreenText();
  EXPECT_EQ(program.BellCount(), 0);
  program.Send("\x1b");
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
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

// The real calendario binary on a pseudo-terminal of 80x25: it starts, shows the first screen
// in its colours, and ends with status 0 on Esc. Rows and columns count from 1; colours are the
// terminal's palette indices (the screen's blue is 4, light red 9).
#include <gtest/gtest.h>

#include <string>

#include "test_kit/local_date.h"
#include "test_kit/pty_harness.h"

namespace {

constexpr int kTerminalGrey = 7;
constexpr int kTerminalBlue = 4;
constexpr int kTerminalLightRed = 9;

// The text (UTF-8) placed at column on an otherwise blank 80-column row.
std::string RowWith(int column, const std::string& text) {
  std::size_t glyphs = 0;
  for (const char byte : text) {
    glyphs += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
  }
  const std::size_t before = static_cast<std::size_t>(column - 1);
  return std::string(before, ' ') + text + std::string(80 - before - glyphs, ' ');
}

// Row 5 as the form opens on today's month and year, as the program's clock reads them.
std::string FormRowForToday() {
  const test_support::FormDate today = test_support::TodaysFormDate();
  return RowWith(17,
                 "Mese: " + today.month + "  Anno: " + today.year + "  Epoca: D (D=d.C. A=a.C.)");
}

TEST(CalendarOnTerminal, StartsWithTheFirstScreenAndQuitsOnEsc) {
  pty_harness::Options options;
  options.path = CALENDARIO_BINARY;
  // The clock is read before and after start-up, so a new month in between is no failure.
  const std::string formBefore = FormRowForToday();
  pty_harness::PtyProgram program(options);
  ASSERT_TRUE(program.WaitForIdle());
  const std::string formAfter = FormRowForToday();

  EXPECT_EQ(program.RowText(2),
            RowWith(13, "Calendario perpetuo valido dal 4713 a.C.  al 3000 d.C."))
      << program.ScreenText();
  const std::string form = program.RowText(5);
  EXPECT_TRUE(form == formBefore || form == formAfter) << form;
  EXPECT_EQ(program.RowText(11), RowWith(22, "┌────┬────┬────┬────┬────┬────┬────┐"));
  EXPECT_EQ(program.RowText(14), RowWith(22, "│    │    │    │    │    │    │    │"));
  EXPECT_EQ(program.RowText(22), RowWith(28, "(Premi <Esc> per uscire)"));

  const pty_harness::ScreenCell title = program.Cell(2, 13);
  EXPECT_EQ(title.foreground, kTerminalGrey);
  EXPECT_EQ(title.background, kTerminalBlue);
  EXPECT_EQ(program.Cell(25, 80).background, kTerminalBlue);
  EXPECT_EQ(program.Cell(5, 47).foreground, kTerminalLightRed);

  program.Send("\x1b");
  const pty_harness::ExitStatus status = program.WaitForExit();
  EXPECT_TRUE(status.exited);
  EXPECT_EQ(status.code, 0);
}

}  // namespace

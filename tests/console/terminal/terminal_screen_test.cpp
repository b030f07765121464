// What the terminal shows of the console's screen: glyphs and colours as a terminal emulator
// sees them, the cursor, centring in a larger window, the notice in a smaller one and the way
// back, and the fallbacks for 8-colour, colourless and non-UTF-8 terminals.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "test_kit/local_date.h"
#include "test_kit/pty_harness.h"
#include "tests/console/terminal/demo_fixture.h"

namespace {

using pty_harness::PtyProgram;
using terminal_test::DemoOptions;
using terminal_test::RowWith;

using terminal_test::kGlyphColumn;
using terminal_test::kGlyphRow;

// PC colour -> the terminal palette index it must arrive as (blue and red swap places).
constexpr int kTerminalIndex[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Reads back the demo's first picture from the terminal emulator: title, glyph table, colour table
// and cursor. Nothing is typed, so this is what drawing alone produces.
TEST(TerminalScreen, ShowsEveryGlyphAndColourAsTheTerminalSeesThem) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  EXPECT_TRUE(program.AlternateScreen());
  // Rows count from 1 but the text from 0, so offset 2 is column 3; 19 is the length of the title.
  EXPECT_EQ(program.RowText(1).substr(2, 19), "Prova della console");

  // Glyphs written out by hand. The loop further down takes its expected values from
  // console::Cp437ToUtf8, and a mistake in that table could pass unseen there if the demo drew
  // with it too.
  struct Anchor {
    int byte;
    const char* glyph;
  };
  for (const Anchor& anchor : {Anchor{0x01, "☺"}, Anchor{0x0C, "♀"}, Anchor{0x7F, "⌂"},
                               Anchor{0xB1, "▒"}, Anchor{0xC4, "─"}, Anchor{0xC9, "╔"},
                               Anchor{0x85, "à"}, Anchor{0x41, "A"}, Anchor{0x00, " "}}) {
    SCOPED_TRACE(anchor.byte);
    // The table has 16 glyphs a row: byte 0xC9 is 12 rows down and 9 columns right of its first
    // cell.
    EXPECT_EQ(program.Cell(kGlyphRow + anchor.byte / 16, kGlyphColumn + anchor.byte % 16).glyph,
              anchor.glyph);
  }
  // Starts at 1 because byte 0 has to show as a blank, which the anchors above have checked.
  for (int byte = 1; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const pty_harness::ScreenCell cell =
        program.Cell(kGlyphRow + byte / 16, kGlyphColumn + byte % 16);
    EXPECT_EQ(cell.glyph, console::Cp437ToUtf8(std::string(1, static_cast<char>(byte))));
    // Yellow on blue, PC colours 14 and 1, which reach the terminal as palette entries 11 and 4.
    EXPECT_EQ(cell.foreground, kTerminalIndex[14]);
    EXPECT_EQ(cell.background, kTerminalIndex[1]);
  }
  terminal_test::ForEachColourCell(
      program, [](int foreground, int background, const pty_harness::ScreenCell& cell) {
        // Each colour cell holds a letter that names its foreground, from A for 0 to P for 15, so
        // a misplaced cell shows up as a wrong letter.
        EXPECT_EQ(cell.glyph, std::string(1, static_cast<char>('A' + foreground)));
        EXPECT_EQ(cell.foreground, kTerminalIndex[foreground]);
        EXPECT_EQ(cell.background, kTerminalIndex[background]);
        // With enough colours a bright foreground has its own palette entry; bold stands in for it
        // only on 8-colour terminals.
        EXPECT_FALSE(cell.bold);
      });
  EXPECT_TRUE(program.CursorVisible());
  EXPECT_EQ(program.CursorRow(), terminal_test::kCursorRow);
  EXPECT_EQ(program.CursorColumn(), terminal_test::kCursorColumn);
  // The bottom right corner is checked by itself because writing there can make a terminal wrap
  // and scroll.
  EXPECT_EQ(program.Cell(25, 80).background, kTerminalIndex[1]);
  // The glyph table includes byte 7, which would ring the bell if it were sent as it is instead of
  // as its glyph.
  EXPECT_EQ(program.BellCount(), 0);
}

// Everything the terminal shows, cell by cell, and the cursor: to compare two moments.
struct Snapshot {
  // Row by row from the top left, one string a cell.
  std::vector<std::string> cells;
  int cursorRow;
  int cursorColumn;
  bool cursorVisible;
  bool operator==(const Snapshot&) const = default;
};

// Covers the window at its present size, so snapshots of windows with different numbers of cells
// are never equal: 25x80 gives 2000 cells, 20x60 gives 1200.
Snapshot Take(const PtyProgram& program) {
  Snapshot snapshot{{}, program.CursorRow(), program.CursorColumn(), program.CursorVisible()};
  for (int row = 1; row <= program.Rows(); ++row) {
    for (int column = 1; column <= program.Columns(); ++column) {
      const pty_harness::ScreenCell cell = program.Cell(row, column);
      // The slashes keep the numbers apart: without them colours 1 and 14 would read the same as
      // 11 and 4. A yellow A on blue is "A/11/4", with a "b" added when bold.
      snapshot.cells.push_back(cell.glyph + "/" + std::to_string(cell.foreground) + "/" +
                               std::to_string(cell.background) + (cell.bold ? "b" : ""));
    }
  }
  return snapshot;
}

TEST(TerminalScreen, CentresTheScreenInALargerWindowWithTheMarginInTheTerminalsColours) {
  struct Size {
    int rows;
    int columns;
    int top;  // where the screen's row 1 and column 1 land
    int left;
  };
  // The spare space is halved and rounded down, so an odd row or column goes below or to the
  // right: 31 rows leave 6, hence top 4, and 101 columns leave 21, hence left 11. A window of 24
  // rows is one short of the screen's 25, yet still shows it from row 1.
  for (const Size size :
       {Size{30, 100, 3, 11}, Size{31, 101, 4, 11}, Size{25, 81, 1, 1}, Size{24, 80, 1, 1}}) {
    SCOPED_TRACE(std::to_string(size.rows) + "x" + std::to_string(size.columns));
    PtyProgram program(DemoOptions("xterm-256color", "C.UTF-8", size.rows, size.columns));
    ASSERT_TRUE(program.WaitForIdle());
    EXPECT_EQ(program.RowText(size.top).substr(size.left + 1, 19), "Prova della console");
    EXPECT_EQ(program.Cell(size.top, size.left).background, kTerminalIndex[1]);
    // Row 24 of the screen and not 25, since the 24-row window has no place for the last one.
    EXPECT_EQ(program.Cell(size.top + 23, size.left + 79).background, kTerminalIndex[1]);
    // Both positions count from 1, so adding them counts one too many: row 1 of the screen lands
    // on size.top itself.
    EXPECT_EQ(program.CursorRow(), size.top + terminal_test::kCursorRow - 1);
    EXPECT_EQ(program.CursorColumn(), size.left + terminal_test::kCursorColumn - 1);
    if (size.top > 1) {
      // A background of -1 is the terminal's own colour. The rows just above and just below the 25
      // of the screen must have it.
      EXPECT_EQ(program.Cell(size.top - 1, size.left).background, -1);
      EXPECT_EQ(program.Cell(size.top + 25, size.left).background, -1);
    }
    if (size.left > 1) {
      EXPECT_EQ(program.Cell(size.top, size.left - 1).background, -1);
      EXPECT_EQ(program.Cell(size.top, size.left + 80).background, -1);
      EXPECT_EQ(program.Cell(size.top, size.left - 1).glyph, " ");
    }
    // A key makes the demo update a picture already drawn, and that update must keep to the same
    // offset as the first drawing.
    ASSERT_TRUE(program.SendAndWait("q"));
    EXPECT_EQ(terminal_test::ReadKeyLine(program, size.top, size.left).last, "c 113");
  }
}

// The window goes through four sizes that are too small and then back to 25x80. The picture must
// return exactly as it was, and keys typed in between must leave no trace.
TEST(TerminalScreen, ShowsANoticeInASmallWindowAndTheSameScreenWhenItIsLargeAgain) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("a"));
  // Taken after one key, so the key line already holds a count of 1 that has to survive the
  // resizes.
  const Snapshot before = Take(program);

  struct Small {
    int rows;
    int columns;
    const char* notice;
  };
  // Sizes here are rows first, while the notice gives columns first. The cases are too small both
  // ways, too few rows, too narrow for the full 43-character notice, which then gets shorter, and
  // a single column short.
  for (const Small small :
       {Small{20, 60, "Finestra di 60x20: troppo piccola per 80x24"},
        Small{23, 120, "Finestra di 120x23: troppo piccola per 80x24"},
        Small{5, 30, "30x5: troppo piccola"}, Small{24, 79, "Finestra di 79x24"}}) {
    SCOPED_TRACE(small.notice);
    program.Resize(small.rows, small.columns);
    ASSERT_TRUE(program.WaitForIdle());
    // RowWith gives the row that holds the text, counted from 1, or 0 when no row does.
    EXPECT_NE(RowWith(program, small.notice), 0) << program.ScreenText();
    EXPECT_EQ(RowWith(program, "Prova"), 0) << "only the notice shows";
    EXPECT_FALSE(program.CursorVisible());
    ASSERT_TRUE(program.SendAndWait("b\033OP"));  // dropped while the window is too small
  }
  program.Resize(25, 80);
  ASSERT_TRUE(program.WaitForIdle());
  // Compared inside EXPECT_TRUE so that a failure prints the screen as text and not thousands of
  // cells.
  EXPECT_TRUE(Take(program) == before) << program.ScreenText();
  ASSERT_TRUE(program.SendAndWait("c"));
  // Only "a" and "c" count; the eight keys sent to the small windows do not.
  EXPECT_EQ(terminal_test::ReadKeyLine(program).count, 2);
  EXPECT_EQ(terminal_test::ReadKeyLine(program).last, "c 99");
}

// The demo's colour table as an 8-colour terminal shows it: the bright foregrounds in bold.
void ExpectBrightColoursInBold(const PtyProgram& program) {
  terminal_test::ForEachColourCell(
      program, [](int foreground, int background, const pty_harness::ScreenCell& cell) {
        EXPECT_EQ(cell.background, kTerminalIndex[background]);
        // Eight colours cannot tell 14 from 6, so bold alone marks the bright half, 8 to 15.
        EXPECT_EQ(cell.bold, foreground >= 8);
        if (background == 7 && foreground % 8 == 7) {
          // Light grey on light grey has no pair of its own: a blank, or black in bold.
          EXPECT_EQ(cell.glyph, foreground == 7 ? " " : "P");
          EXPECT_EQ(cell.foreground, 0);
        } else {
          EXPECT_EQ(cell.glyph, std::string(1, static_cast<char>('A' + foreground)));
          // The bright colour falls back to its dark twin: yellow 14 becomes 6, which is palette
          // entry 3, and bold makes the difference.
          EXPECT_EQ(cell.foreground, kTerminalIndex[foreground % 8]);
        }
      });
}

// A terminal description of the test's own: 8 colours set by setf and setb, which count
// colours in the PC order (blue 1, red 4), and the cursor addressed by HVP; the rest as xterm.
constexpr char kPcOrder[] =
    "pc-order|8 colours in the PC order and cursor addressing by HVP,\n"
    "\tcup=\\E[%i%p1%d;%p2%df, setaf@, setab@,\n"
    "\tsetf=\\E[3%?%p1%{1}%=%t4%e%p1%{3}%=%t6%e%p1%{4}%=%t1%e%p1%{6}%=%t3%e%p1%d%;m,\n"
    "\tsetb=\\E[4%?%p1%{1}%=%t4%e%p1%{3}%=%t6%e%p1%{4}%=%t1%e%p1%{6}%=%t3%e%p1%d%;m,\n"
    "\tuse=xterm,\n";

// The same colours whichever capability sets them and in whichever order it counts them.
TEST(TerminalScreen, UsesBoldForBrightColoursOnAnEightColourTerminal) {
  const terminal_test::OwnDescriptions descriptions(kPcOrder);
  const std::string pcOrder = descriptions.Folder();
  ASSERT_FALSE(pcOrder.empty()) << "tic could not compile the test's terminal description";
  // The second description counts blue as 1 and red as 4, the reverse of xterm, yet the same
  // checks must pass for both: the order has to be sorted out before the colours reach the screen.
  for (const char* term : {"xterm", "pc-order"}) {
    SCOPED_TRACE(term);
    pty_harness::Options options = DemoOptions(term);
    pty_harness::SetVariable(options.env, "TERMINFO", pcOrder);
    PtyProgram program(options);
    ASSERT_TRUE(program.WaitForIdle());
    // Title and cursor in their places show that cursor moves work with the description's own
    // addressing, which in pc-order ends in "f" instead of "H".
    EXPECT_EQ(program.RowText(1).substr(2, 19), "Prova della console");
    EXPECT_EQ(program.CursorRow(), terminal_test::kCursorRow);
    EXPECT_EQ(program.CursorColumn(), terminal_test::kCursorColumn);
    ExpectBrightColoursInBold(program);
  }
}

TEST(TerminalScreen, ShowsTheFieldColoursAsAttributesOnATerminalWithoutColour) {
  PtyProgram program(DemoOptions("vt100"));
  ASSERT_TRUE(program.WaitForIdle());
  terminal_test::ExpectColoursAsAttributes(program);
}

// Without UTF-8 the line-drawing set has single lines only, so the double ones (0xCD, 0xBA, 0xC9)
// come out single and the light shade 0xB0 comes out as the medium one. ASCII stays itself, and
// what neither set can show becomes "?".
TEST(TerminalScreen, DrawsLinesFromTheAlternateSetInALocaleThatIsNotUtf8) {
  PtyProgram program(DemoOptions("xterm-256color", "C"));
  ASSERT_TRUE(program.WaitForIdle());
  struct Anchor {
    int byte;
    const char* glyph;
  };
  for (const Anchor& anchor :
       {Anchor{0xC4, "─"}, Anchor{0xB3, "│"}, Anchor{0xDA, "┌"}, Anchor{0xD9, "┘"},
        Anchor{0xC5, "┼"}, Anchor{0xCD, "─"}, Anchor{0xBA, "│"}, Anchor{0xC9, "┌"},
        Anchor{0xB0, "▒"}, Anchor{0xB1, "▒"}, Anchor{0x41, "A"}, Anchor{0x7E, "~"},
        Anchor{0x20, " "}, Anchor{0x01, "?"}, Anchor{0x85, "?"}, Anchor{0xDB, "?"}}) {
    SCOPED_TRACE(anchor.byte);
    EXPECT_EQ(program.Cell(kGlyphRow + anchor.byte / 16, kGlyphColumn + anchor.byte % 16).glyph,
              anchor.glyph);
  }
  // In the alternate set the codes of lower-case letters draw lines, so a title shown in plain
  // letters proves it was written outside that set.
  EXPECT_EQ(program.RowText(1).substr(2, 19), "Prova della console");
}

// Two control keys ask the demo for sound: the first for a beep, the second for notes.
TEST(TerminalScreen, RingsTheBellForBeepButNotForNotesWhichTakeTheirTime) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("\x02"));
  EXPECT_EQ(program.BellCount(), 1);
  const auto start = std::chrono::steady_clock::now();
  // Returns once the demo waits for input again, so the time measured includes the playing. Only a
  // lower limit is checked, since a busy machine may take longer.
  ASSERT_TRUE(program.SendAndWait("\x10"));
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(program.BellCount(), 1);
  // "o0l16c" lasts an eighth of a second at 120 quarter notes a minute.
  EXPECT_GE(elapsed, std::chrono::milliseconds(125));
  // Both control keys count as keys, and the one pressed for the notes is not lost while they
  // play.
  EXPECT_EQ(terminal_test::ReadKeyLine(program).count, 2);
}

// The demo reads the date at some moment between the two readings here, so its answer must match
// one of them even if midnight passes meanwhile.
TEST(TerminalScreen, GivesTodaysLocalDate) {
  const std::string before = test_support::LocalDate();
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  const std::string after = test_support::LocalDate();  // the two differ only across midnight
  // Six characters of "Oggi: " and ten of date.
  const std::string shown = program.RowText(22).substr(2, 16);
  EXPECT_TRUE(shown == "Oggi: " + before || shown == "Oggi: " + after) << shown;
}

// The key sent here switches the cursor off and then on again. Each press also changes the key
// line, so the last check makes sure that the cursor is back on its own row after that drawing.
TEST(TerminalScreen, ShowsAndHidesTheCursorAsTheModelSays) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  EXPECT_TRUE(program.CursorVisible());
  ASSERT_TRUE(program.SendAndWait("\x16"));
  EXPECT_FALSE(program.CursorVisible());
  ASSERT_TRUE(program.SendAndWait("\x16"));
  EXPECT_TRUE(program.CursorVisible());
  EXPECT_EQ(program.CursorRow(), terminal_test::kCursorRow);
}

}  // namespace

// The screen model as the console operations leave it: start state, control bytes, wrapping
// past column 80, scrolling from row 25, the 14-column zones, colours, and the cursor staying
// on the 80x25 screen whatever is written.
#include <cstdint>
#include <limits>
#include <random>

#include "console_fixture.h"

namespace {

using console::Cell;
using console::ScreenModel;

// The other tests build on this start state, for instance when they expect untouched cells to be
// grey on black.
TEST_F(ConsoleTest, StartsBlankInGreyOnBlackWithTheCursorHiddenAtHome) {
  EXPECT_EQ(model.CursorRow(), 1);
  EXPECT_EQ(model.CursorColumn(), 1);
  EXPECT_FALSE(model.CursorVisible());
  EXPECT_EQ(model.Foreground(), 7);
  EXPECT_EQ(model.Background(), 0);
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    for (int column = 1; column <= ScreenModel::kColumns; ++column) {
      ASSERT_EQ(model.At(row, column), (Cell{' ', 7, 0})) << row << "," << column;
    }
  }
}

// Cell, cursor visibility and colour are each moved off their defaults first, so that a reset
// which forgets one of them shows up.
TEST_F(ConsoleTest, UseDeviceResetsTheModel) {
  console::SetColours(14, 1);
  console::MoveCursor(5, 5, true);
  console::PrintText("x");
  console::TestDevice other;
  console::UseDevice(&other);
  EXPECT_EQ(model.At(5, 5), (Cell{' ', 7, 0}));
  EXPECT_FALSE(model.CursorVisible());
  EXPECT_EQ(model.Foreground(), 7);
  console::UseDevice(&device);
}

// The start position comes first, then the byte, then the position it must lead to.
struct ControlCase {
  const char* label;
  int row;
  int column;
  std::uint8_t byte;
  int expectedRow;
  int expectedColumn;
};

// Tab stops lie at columns 1, 9, 17 and so on up to 73; the next would be 81, so a tab from 73
// goes to column 1 of the next row. Left and right cross row ends but stop at the first and last
// cell, while up and down keep the column and stop at the edge. Line feed and carriage return act
// alike here: both go to the start of the next row.
TEST(ScreenModelControl, EachControlByteMovesTheCursorAndStaysOnTheScreen) {
  const ControlCase cases[] = {
      {"tab from column 1", 5, 1, 9, 5, 9},
      {"tab from column 8", 5, 8, 9, 5, 9},
      {"tab from a stop", 5, 9, 9, 5, 17},
      {"tab to the last stop", 5, 72, 9, 5, 73},
      {"tab past the last stop", 5, 73, 9, 6, 1},
      {"line feed", 5, 40, 10, 6, 1},
      {"carriage return", 5, 40, 13, 6, 1},
      {"home", 5, 40, 11, 1, 1},
      {"clear", 5, 40, 12, 1, 1},
      {"right", 5, 40, 28, 5, 41},
      {"right from column 80", 5, 80, 28, 6, 1},
      {"right from the last cell", 25, 80, 28, 25, 80},
      {"left", 5, 40, 29, 5, 39},
      {"left from column 1", 5, 1, 29, 4, 80},
      {"left from the first cell", 1, 1, 29, 1, 1},
      {"up", 5, 40, 30, 4, 40},
      {"up from row 1", 1, 40, 30, 1, 40},
      {"down", 5, 40, 31, 6, 40},
      {"down from row 25", 25, 40, 31, 25, 40},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.label);
    ScreenModel screen;
    screen.MoveTo(c.row, c.column);
    // True tells the caller that the byte was acted on.
    EXPECT_TRUE(screen.ActOnControl(c.byte));
    EXPECT_EQ(screen.CursorRow(), c.expectedRow);
    EXPECT_EQ(screen.CursorColumn(), c.expectedColumn);
    EXPECT_EQ(screen.RowText(c.row), std::string(80, ' ')) << "a control byte shows nothing";
  }
}

// These bytes return false and leave the cursor in place. Byte 7, the bell, is in neither list; it
// is checked through PrintText with a device below.
TEST(ScreenModelControl, OtherBytesDoNotAct) {
  for (const int byte : {0, 1, 6, 8, 14, 27, 32, 65, 127, 177, 255}) {
    SCOPED_TRACE(byte);
    ScreenModel screen;
    screen.MoveTo(3, 3);
    EXPECT_FALSE(screen.ActOnControl(static_cast<std::uint8_t>(byte)));
    EXPECT_EQ(screen.CursorColumn(), 3);
  }
}

TEST_F(ConsoleTest, PrintTextWritesInTheCurrentColoursAndEndsTheLine) {
  console::SetColours(12, 1);
  console::MoveCursor(3, 10);
  console::PrintText("abc");
  EXPECT_EQ(Row(3), std::string(9, ' ') + "abc");
  EXPECT_EQ(model.At(3, 10), (Cell{'a', 12, 1}));
  EXPECT_EQ(model.At(3, 12), (Cell{'c', 12, 1}));
  // The cell after the text keeps its start colours: ending the line moves the cursor without
  // painting the rest of the row.
  EXPECT_EQ(model.At(3, 13), (Cell{' ', 7, 0}));
  EXPECT_EQ(model.CursorRow(), 4);
  EXPECT_EQ(model.CursorColumn(), 1);
}

TEST_F(ConsoleTest, ControlBytesInPrintTextActAndTheBellRingsTheDevice) {
  console::MoveCursor(2, 1);
  // Traced: "ab" leaves the cursor on column 3, left goes back to 2, "c" replaces the b, the bell
  // rings without moving, and down reaches row 3 at column 3, where "d" lands. The literals are
  // split because a hex escape takes in all hex digits that follow, so "\x1D" directly before "c"
  // would read as one longer escape.
  console::PrintText(
      "ab\x1D"
      "c\a\x1F"
      "d");  // left over the b, bell, down
  EXPECT_EQ(Row(2), "ac");
  EXPECT_EQ(Row(3), "  d");
  EXPECT_EQ(device.SoundNames(), std::vector<std::string>{"beep"});
  console::PrintText(
      "\x0C"
      "top");  // clear, then write from home
  EXPECT_EQ(Row(1), "top");
  EXPECT_EQ(Row(3), "");
}

// The same bytes that act in PrintText each take one column here: no beep, no tab, no clear. The
// line still ends afterwards, which puts the cursor on row 5.
TEST_F(ConsoleTest, PrintGlyphsShowsControlBytesAsGlyphs) {
  console::MoveCursor(4, 1);
  console::PrintGlyphs("\a\t\r\x1D\x0C");
  const std::string row = model.RowText(4);
  EXPECT_EQ(row.substr(0, 5), "\a\t\r\x1D\x0C");
  EXPECT_EQ(device.BeepCount(), 0);
  EXPECT_EQ(model.CursorRow(), 5);
}

// Columns 76 to 80 take "abcde" and the rest goes on at column 1 of row 4. The line end then leads
// to row 5.
TEST_F(ConsoleTest, WritingPastColumn80ContinuesOnTheNextRow) {
  console::MoveCursor(3, 76);
  console::PrintText("abcdefgh");
  EXPECT_EQ(model.RowText(3).substr(75), "abcde");
  EXPECT_EQ(Row(4), "fgh");
  EXPECT_EQ(model.CursorRow(), 5);
  EXPECT_EQ(model.CursorColumn(), 1);
}

// Ten characters fill columns 71 to 80 exactly. The wrap past column 80 and the line end must
// count as one step, or the cursor would land on row 5 with an empty row between.
TEST_F(ConsoleTest, TextEndingOnColumn80EndsItsLineOnce) {
  console::MoveCursor(3, 71);
  console::PrintText("0123456789");
  EXPECT_EQ(model.RowText(3).substr(70), "0123456789");
  EXPECT_EQ(model.CursorRow(), 4);
  EXPECT_EQ(model.CursorColumn(), 1);
  EXPECT_EQ(Row(4), "");
}

// The line end after "bottom" pushes every row up by one: "first" is lost, "second" reaches row 1
// and "bottom" row 24. The new row 25 takes the current background 1, not the start colour.
TEST_F(ConsoleTest, ANewLineOnRow25ScrollsUpOneRowInTheCurrentColours) {
  console::MoveCursor(1, 1);
  console::PrintText("first");
  console::PrintText("second");
  console::SetColours(7, 1);
  console::MoveCursor(25, 1);
  console::PrintText("bottom");
  EXPECT_EQ(Row(1), "second");
  EXPECT_EQ(Row(24), "bottom");
  EXPECT_EQ(Row(25), "");
  EXPECT_EQ(model.At(25, 1).background, 1);
  EXPECT_EQ(model.CursorRow(), 25);
  EXPECT_EQ(model.CursorColumn(), 1);
}

// Writing into the last cell doesn't scroll by itself; the line end does, once. The z is therefore
// on row 24, where a second scroll would have put it on row 23.
TEST_F(ConsoleTest, TheLastCellScrollsOnlyWithTheLineEnd) {
  console::MoveCursor(25, 80);
  console::PrintGlyphs("z");
  EXPECT_EQ(model.At(24, 80).glyph, 'z');
  EXPECT_EQ(model.CursorRow(), 25);
  EXPECT_EQ(model.CursorColumn(), 1);
}

TEST_F(ConsoleTest, ClearScreenBlanksInTheCurrentColoursAndHomesTheCursor) {
  console::MoveCursor(10, 10);
  console::PrintText("old");
  // Background 9 keeps its low three bits, so the cleared cells are expected with background 1.
  console::SetColours(7, 9);
  console::MoveCursor(12, 12, true);
  console::ClearScreen();
  EXPECT_EQ(model.CursorRow(), 1);
  EXPECT_EQ(model.CursorColumn(), 1);
  EXPECT_TRUE(model.CursorVisible()) << "clearing keeps the cursor shown";
  for (const auto& [row, column] : {std::pair{1, 1}, {10, 10}, {25, 80}}) {
    EXPECT_EQ(model.At(row, column), (Cell{' ', 7, 1})) << row << "," << column;
  }
}

// The bits above the limit are dropped, not clamped: background 9 becomes 9 - 8 = 1 and foreground
// 31 becomes 31 - 16 = 15.
TEST_F(ConsoleTest, ColoursKeepFourForegroundBitsAndThreeBackgroundBits) {
  console::SetColours(14, 9);
  EXPECT_EQ(model.Foreground(), 14);
  EXPECT_EQ(model.Background(), 1) << "9 shows as blue";
  console::SetColours(12);
  EXPECT_EQ(model.Foreground(), 12);
  EXPECT_EQ(model.Background(), 1) << "an omitted background stays";
  console::SetColours(31, 15);
  EXPECT_EQ(model.Foreground(), 15);
  EXPECT_EQ(model.Background(), 7);
}

// Each coordinate is clamped by itself, so -5,200 gives 1,80. The 16-bit extremes are included
// because arithmetic done on them before clamping could overflow.
TEST_F(ConsoleTest, MoveCursorClampsAndKeepsOrSetsVisibility) {
  constexpr std::int16_t kLow = std::numeric_limits<std::int16_t>::min();
  constexpr std::int16_t kHigh = std::numeric_limits<std::int16_t>::max();
  const struct {
    std::int16_t row, column;
    int expectedRow, expectedColumn;
  } cases[] = {{0, 0, 1, 1},         {-5, 200, 1, 80}, {26, 81, 25, 80}, {kLow, kHigh, 1, 80},
               {kHigh, kLow, 25, 1}, {25, 80, 25, 80}, {13, 40, 13, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    console::MoveCursor(c.row, c.column);
    EXPECT_EQ(model.CursorRow(), c.expectedRow);
    EXPECT_EQ(model.CursorColumn(), c.expectedColumn);
  }
  // The visibility argument has three states: true shows the cursor, false hides it, and leaving
  // it out keeps what was set. Printing doesn't change it either.
  console::MoveCursor(2, 2, true);
  console::MoveCursor(3, 3);
  EXPECT_TRUE(model.CursorVisible()) << "a move without the flag keeps the cursor shown";
  console::MoveCursor(3, 3, false);
  console::PrintText("x");
  EXPECT_FALSE(model.CursorVisible());
}

// The scan-code echo's form: text, blanks to the next 14-column zone, then sign place, digits
// and one blank.
TEST_F(ConsoleTest, ZoneFormPutsTheNumberInTheNextZone) {
  // Zones start at columns 1, 15, 29, 43, 57 and 71. The number goes to the next zone even when
  // the text ends exactly at a boundary: 14 characters from column 1 leave the cursor on 15, yet
  // the number lands on 29. Empty text at 43 likewise moves on to 57. After the zone at 71 there
  // is no further one, so the number starts the next row.
  const struct {
    const char* label;
    int row;
    int column;
    const char* text;
    std::int32_t number;
    int numberRow;
    int numberColumn;  // where the sign place lands
    const char* written;
  } cases[] = {
      {"the Alt+M echo", 20, 50, "2", 50, 20, 57, " 50 "},
      {"a negative number", 1, 1, "ab", -7, 1, 15, "-7 "},
      {"text that fills its zone", 1, 1, "abcdefghijklmn", 3, 1, 29, " 3 "},
      {"the last zone wraps", 10, 71, "x", 12, 11, 1, " 12 "},
      {"no text at a zone start", 10, 43, "", 0, 10, 57, " 0 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Some cases share a row, so old text has to go before the blank gap can be checked.
    console::ClearScreen();
    console::MoveCursor(static_cast<std::int16_t>(c.row), static_cast<std::int16_t>(c.column));
    const int startRow = c.row;
    const int startColumn = c.column;
    console::PrintText(c.text, c.number);
    // The raw row is used instead of Row(), because the blank after the digits is part of the
    // expected text.
    const std::string row = model.RowText(c.numberRow);
    const std::string written = c.written;
    EXPECT_EQ(row.substr(static_cast<std::size_t>(c.numberColumn - 1), written.size()), written);
    const std::string text = c.text;
    const std::string before =
        model.RowText(startRow).substr(static_cast<std::size_t>(startColumn - 1), text.size());
    EXPECT_EQ(before, text);
    // When the number wraps to the next row there is no gap on a single row to compare.
    if (c.numberRow == startRow) {
      // Between the text and the number: blanks only.
      const auto gapStart = static_cast<std::size_t>(startColumn - 1) + text.size();
      const auto gapEnd = static_cast<std::size_t>(c.numberColumn - 1);
      EXPECT_EQ(row.substr(gapStart, gapEnd - gapStart), std::string(gapEnd - gapStart, ' '));
    }
    EXPECT_EQ(model.CursorRow(), c.numberRow + 1);
    EXPECT_EQ(model.CursorColumn(), 1);
  }
}

// Random writes of every kind never move the cursor off the screen or break the model.
TEST_F(ConsoleTest, RandomWritesKeepTheCursorOnTheScreen) {
  // A fixed seed gives the same engine output on each run, so that a failure can be repeated.
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> anyByte(0, 255);
  // The range reaches past all four edges of the 80x25 screen, so many moves have to be clamped.
  std::uniform_int_distribution<int> anyPosition(-100, 200);
  // Up to 300 characters span more than three rows, enough to wrap several times and to scroll in
  // one write.
  std::uniform_int_distribution<int> length(0, 300);
  std::uniform_int_distribution<int> operation(0, 4);
  for (int step = 0; step < 3000; ++step) {
    std::string text(static_cast<std::size_t>(length(random)), ' ');
    // Any byte value may occur, so PrintText meets control bytes in the middle of text and at row
    // ends.
    for (char& character : text) {
      character = static_cast<char>(anyByte(random));
    }
    switch (operation(random)) {
      case 0:
        console::MoveCursor(static_cast<std::int16_t>(anyPosition(random)),
                            static_cast<std::int16_t>(anyPosition(random)));
        break;
      case 1:
        console::PrintText(text);
        break;
      case 2:
        console::PrintGlyphs(text);
        break;
      case 3:
        // The factor spreads the numbers up to nine digits, both signs included; the largest, 200
        // * 1000003 = 200000600, still fits in 32 bits.
        console::PrintText(text, anyPosition(random) * 1000003);
        break;
      default:
        // Masks run from ".#" to six "#" before the point, so some numbers fit and others take the
        // wider "%" form.
        console::PrintFormatted(std::string(text.size() % 7, '#') + ".#",
                                anyPosition(random) * 1.5);
        break;
    }
    // Checked after every step, so a failure stops the test at the first operation that breaks a
    // bound.
    ASSERT_GE(model.CursorRow(), 1);
    ASSERT_LE(model.CursorRow(), ScreenModel::kRows);
    ASSERT_GE(model.CursorColumn(), 1);
    ASSERT_LE(model.CursorColumn(), ScreenModel::kColumns);
  }
}

}  // namespace

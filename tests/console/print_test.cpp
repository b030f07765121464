// PrintFormatted's "#" number masks: rounding halves away from zero, the sign before the first
// digit, the "0" before the point, "%" when too wide, written from the cursor.
#include <limits>

#include "console_fixture.h"

namespace {

// The expected text keeps its leading blanks, because Row() strips trailing ones only; the left
// padding is therefore part of each check.
struct NumberCase {
  const char* mask;
  double number;
  const char* written;
};

// Width is judged after rounding: 99.995 becomes 100.00, six characters for a five-character mask,
// so "%" goes in front. 1.005 and 2.675 are stored slightly below their decimal values and must
// still round up. In "#.##", -0.5 gives up the zero before the point to make room for its sign,
// and -0.004 rounds to zero and loses the sign.
TEST_F(ConsoleTest, NumberMasksRightAlignRoundAndMarkOverflow) {
  const NumberCase cases[] = {
      {"####", 7.0, "   7"},
      {"####", -44.0, " -44"},
      {"####", 12.5, "  13"},
      {"####", -12.5, " -13"},
      {"####", 0.0, "   0"},
      {"####", -0.0, "   0"},
      {"####", 0.4, "   0"},
      {"####", -0.4, "   0"},
      {"####", 0.5, "   1"},
      {"####", 9999.0, "9999"},
      {"####", 9999.5, "%10000"},
      {"####", -999.0, "-999"},
      {"####", -1000.0, "%-1000"},
      {"#", -1.0, "%-1"},
      {"##.##", 3.14159, " 3.14"},
      {"##.##", 0.125, " 0.13"},
      {"##.##", -0.125, "-0.13"},
      {"##.##", 1.005, " 1.01"},
      {"##.##", 2.675, " 2.68"},
      {"##.##", 99.994, "99.99"},
      {"##.##", 99.995, "%100.00"},
      {"##.##", -9.995, "%-10.00"},
      {"##.##", 7.0, " 7.00"},
      {"#.##", 0.5, "0.50"},
      {"#.##", -0.5, "-.50"},
      {"#.##", -0.004, "0.00"},
      {".##", 0.5, ".50"},
      {".##", 1.5, "%1.50"},
      {".##", -0.5, "%-0.50"},
      {"###.#", 123.45, "123.5"},
      {"#####", 1e12, "%1000000000000"},
      {"####", -std::numeric_limits<double>::infinity(), "%-inf"},
      {"#.###############", 0.1, "0.100000000000000"},
  };
  int row = 1;
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mask << " " << c.number);
    console::MoveCursor(static_cast<std::int16_t>(row), 1);
    console::PrintFormatted(c.mask, c.number);
    EXPECT_EQ(Row(row), c.written);
    EXPECT_EQ(model.CursorRow(), row + 1);
    EXPECT_EQ(model.CursorColumn(), 1);
    // Rows cycle through 1 to 20, so the line end never scrolls and the cursor check of row + 1
    // holds. Back at row 1 the screen is cleared, so that leftovers of earlier cases can't mix
    // with new text.
    row = row % 20 + 1;
    if (row == 1) {
      console::ClearScreen();
    }
  }
}

TEST_F(ConsoleTest, NumberMasksWriteRightAlignedFromTheCursor) {
  console::SetColours(12);
  console::MoveCursor(5, 30);
  console::PrintFormatted("####", 42.0);
  // Index 29 is column 30: the four-character mask fills columns 30 to 33, and column 34 stays
  // blank.
  EXPECT_EQ(model.RowText(5).substr(29, 4), "  42");
  EXPECT_EQ(model.At(5, 30).foreground, 12) << "the padding is written too";
  EXPECT_EQ(model.At(5, 34).glyph, ' ');
}

}  // namespace

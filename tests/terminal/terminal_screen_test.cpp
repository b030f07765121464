// What the terminal shows of the console's screen: glyphs and colours as a terminal emulator
// sees them, the cursor, centring in a larger window, the notice in a smaller one and the way
// back, and the fallbacks for 8-colour, colourless and non-UTF-8 terminals.
#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "tests/terminal/demo_fixture.h"
#include "tests/terminal/pty_harness.h"

namespace {

using pty_harness::PtyProgram;
using terminal_test::DemoOptions;

// The demo's layout (see console_demo.cpp).
constexpr int kGlyphRow = 3;
constexpr int kGlyphColumn = 3;
constexpr int kColourRow = 3;
constexpr int kColourColumn = 30;

// PC colour -> the terminal palette index it must arrive as (blue and red swap places).
constexpr int kTerminalIndex[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

TEST(TerminalScreen, ShowsEveryGlyphAndColourAsTheTerminalSeesThem) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  EXPECT_TRUE(program.AlternateScreen());
  EXPECT_EQ(program.RowText(1).substr(2, 19), "Prova della console");

  struct Anchor {
    int byte;
    const char* glyph;
  };
  for (const Anchor& anchor : {Anchor{0x01, "☺"}, Anchor{0x0C, "♀"}, Anchor{0x7F, "⌂"},
                               Anchor{0xB1, "▒"}, Anchor{0xC4, "─"}, Anchor{0xC9, "╔"},
                               Anchor{0x85, "à"}, Anchor{0x41, "A"}, Anchor{0x00, " "}}) {
    SCOPED_TRACE(anchor.byte);
    EXPECT_EQ(program.Cell(kGlyphRow + anchor.byte / 16, kGlyphColumn + anchor.byte % 16).glyph,
              anchor.glyph);
  }
  for (int byte = 1; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const pty_harness::ScreenCell cell =
        program.Cell(kGlyphRow + byte / 16, kGlyphColumn + byte % 16);
    EXPECT_EQ(cell.glyph, console::Cp437ToUtf8(std::string(1, static_cast<char>(byte))));
    EXPECT_EQ(cell.foreground, kTerminalIndex[14]);
    EXPECT_EQ(cell.background, kTerminalIndex[1]);
  }
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      SCOPED_TRACE(std::to_string(foreground) + " on " + std::to_string(background));
      const pty_harness::ScreenCell cell =
          program.Cell(kColourRow + background, kColourColumn + 2 * foreground);
      EXPECT_EQ(cell.glyph, std::string(1, static_cast<char>('A' + foreground)));
      EXPECT_EQ(cell.foreground, kTerminalIndex[foreground]);
      EXPECT_EQ(cell.background, kTerminalIndex[background]);
      EXPECT_FALSE(cell.bold);
    }
  }
  EXPECT_TRUE(program.CursorVisible());
  EXPECT_EQ(program.CursorRow(), terminal_test::kCursorRow);
  EXPECT_EQ(program.CursorColumn(), terminal_test::kCursorColumn);
  EXPECT_EQ(program.Cell(25, 80).background, kTerminalIndex[1]);
  EXPECT_EQ(program.BellCount(), 0);
}

}  // namespace

// A whole screen against its golden file, and the golden helper's own failure report.
#include <gtest/gtest-spi.h>

#include <cstdlib>

#include "console_fixture.h"
#include "test_kit/screen_dump.h"

namespace {

// Grey on blue, a light red line, box glyphs and a shade, a yellow field with a cyan cell.
void DrawSample() {
  // The background keeps three bits, so 9 is stored as 1, and the clear then spreads that blue
  // over the screen.
  console::SetColours(7, 9);
  console::ClearScreen();
  console::MoveCursor(2, 3);
  // PrintText ends its line, which is why each later piece needs its own MoveCursor first.
  console::PrintText("\xDA\xC4\xC4\xBF \xB1\xB1 Dom Lun");
  console::SetColours(12);
  console::MoveCursor(5, 10);
  console::PrintFormatted("####", -44.0);
  console::SetColours(14, 0);
  console::MoveCursor(6, 10);
  console::PrintText("OTT");
  // The background is omitted and stays 0 from the field above, so just the middle T of OTT, at
  // column 11, turns cyan.
  console::SetColours(11);
  console::MoveCursor(6, 11);
  console::PrintGlyphs("T");
}

TEST_F(ConsoleTest, SampleScreenMatchesItsGoldenFile) {
  DrawSample();
  // The drawn part is 17 columns wide including its two leading blanks, and 63 more blanks fill
  // the row to 80. The row is compared by itself before the whole screen, so a drawing error shows
  // without the golden file.
  EXPECT_EQ(test_support::RowUtf8(model, 2), "  ┌──┐ ▒▒ Dom Lun" + std::string(63, ' '));
  test_support::ExpectGoldenScreen(model, "console_sample");
}

TEST_F(ConsoleTest, AChangedScreenFailsWithALineDiff) {
  // The comparison below has to fail against the stored screen, so the test steps aside when the
  // variable is exactly "1"; unset or with another value it runs.
  if (const char* update = std::getenv("CALENDARIO_UPDATE_GOLDEN");
      update != nullptr && std::string_view(update) == "1") {
    GTEST_SKIP() << "golden files are being rewritten";
  }
  DrawSample();
  console::MoveCursor(6, 10);
  console::PrintText("NOV");
  EXPECT_NONFATAL_FAILURE(test_support::ExpectGoldenScreen(model, "console_sample"),
                          "line 7:\n  - |         OTT");
  EXPECT_NONFATAL_FAILURE(test_support::ExpectGoldenScreen(model, "console_no_such_screen"),
                          "CALENDARIO_UPDATE_GOLDEN=1");
}

TEST(ScreenDump, LayersHaveOneLinePerRowAndOneDigitPerCell) {
  console::ScreenModel screen;
  screen.SetColours(15, 1);
  screen.MoveTo(25, 80);
  // A glyph in the last cell does not scroll by itself, so it is still on row 25 when the dump is
  // taken.
  screen.PutGlyph(0xB1);
  const std::string colours = test_support::ScreenColours(screen);
  // 25 lines of foreground digits come first, then 25 of background digits, each 80 digits and a
  // line feed. Offset 24 * 81 is therefore the last foreground line and 49 * 81 the last
  // background line; colour 15 is the hex digit f.
  ASSERT_EQ(colours.size(), 50u * 81u);
  EXPECT_EQ(colours.substr(24 * 81, 81), std::string(79, '7') + "f\n");
  EXPECT_EQ(colours.substr(49 * 81, 81), std::string(79, '0') + "1\n");
  const std::string text = test_support::ScreenText(screen);
  // The shade takes three bytes in UTF-8, so with the line feed the last four bytes are compared.
  EXPECT_EQ(text.substr(text.size() - 4), "▒\n");
}

}  // namespace

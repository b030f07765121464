// The first screen of calendario on a real terminal, in a window of 80x25 and in the usual 80x24
// (where row 25, which only ever holds background, is not shown): the fixed lines, the empty
// grid in its frame, a blank title row and the form open on today's month and year.
#include <gtest/gtest.h>

#include <string>

#include "tests/calendar/acceptance/calendar_run.h"

namespace {

using acceptance::FormDate;
using pty_harness::PtyProgram;

constexpr int kTerminalGrey = 7;
constexpr int kTerminalBlue = 4;
constexpr int kTerminalLightRed = 9;
constexpr int kTerminalYellow = 11;

struct FixedText {
  int row;
  int column;
  const char* text;
};

// The lines that never change, and the grid's frame and header, where a person sees them.
constexpr FixedText kFixedTexts[] = {
    {2, 13, "Calendario perpetuo valido dal 4713 a.C.  al 3000 d.C."},
    {5, 17, "Mese: "},
    {5, 28, "Anno: "},
    {5, 40, "Epoca: "},
    {5, 49, "(D=d.C. A=a.C.)"},
    {6, 15, "(Inserisci le prime tre lettere del nome del mese)"},
    {7, 12, "(L'anno storico 0 non esiste: inserisci Anno: 1 Epoca: A)"},
    {11, 22, "┌────┬────┬────┬────┬────┬────┬────┐"},
    {12, 22, "│Dom │Lun │Mar │Mer │Gio │Ven │Sab │"},
    {13, 22, "├────┼────┼────┼────┼────┼────┼────┤"},
    {14, 22, "│    │    │    │    │    │    │    │"},
    {19, 22, "│    │    │    │    │    │    │    │"},
    {20, 22, "└────┴────┴────┴────┴────┴────┴────┘"},
    {22, 28, "(Premi <Esc> per uscire)"},
};

// The glyphs of a row from column on, as many as text has.
std::string GlyphsAt(const PtyProgram& program, int row, int column, const std::string& text) {
  int count = 0;
  for (const char byte : text) {
    count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
  }
  return acceptance::Glyphs(program, row, column, count);
}

TEST(FirstScreen, ShowsTheFixedLinesTheEmptyGridAndTheFormOnToday) {
  for (const int rows : {25, 24}) {
    SCOPED_TRACE("80x" + std::to_string(rows));
    const FormDate before = acceptance::TodaysFormDate();
    PtyProgram program(acceptance::CalendarOptions(rows));
    ASSERT_TRUE(program.WaitForIdle());
    const FormDate after = acceptance::TodaysFormDate();  // differs only across midnight

    EXPECT_TRUE(program.AlternateScreen());
    for (const FixedText& fixed : kFixedTexts) {
      SCOPED_TRACE(fixed.text);
      EXPECT_EQ(GlyphsAt(program, fixed.row, fixed.column, fixed.text), fixed.text);
    }
    EXPECT_EQ(program.RowText(10), std::string(80, ' ')) << "no title before the first month";
    const FormDate shown{GlyphsAt(program, acceptance::kFormRow, acceptance::kMonthColumn, "MMM"),
                         GlyphsAt(program, acceptance::kFormRow, acceptance::kYearColumn, "YYYY")};
    EXPECT_TRUE(shown == before || shown == after) << shown.month << " " << shown.year;
    EXPECT_EQ(program.Cell(acceptance::kFormRow, acceptance::kEraColumn).glyph, "D");

    EXPECT_EQ(program.Cell(2, 13).foreground, kTerminalGrey);
    EXPECT_EQ(program.Cell(2, 13).background, kTerminalBlue);
    EXPECT_EQ(program.Cell(acceptance::kFormRow, acceptance::kYearColumn).foreground,
              kTerminalLightRed);
    EXPECT_EQ(program.Cell(acceptance::kFormRow, acceptance::kMonthColumn + 1).foreground,
              kTerminalYellow);
    EXPECT_EQ(program.Cell(rows, 80).background, kTerminalBlue);

    EXPECT_FALSE(program.CursorVisible()) << "a field shows its own cursor";
    EXPECT_EQ(acceptance::FieldCursorColumn(program), acceptance::kMonthColumn);
    EXPECT_EQ(program.BellCount(), 0);
    // Every cell, today's month and year aside.
    acceptance::ExpectGoldenScreen(program, "acceptance_first_screen",
                                   {{acceptance::kFormRow, acceptance::kMonthColumn, 3},
                                    {acceptance::kFormRow, acceptance::kYearColumn, 4}});
  }
}

}  // namespace

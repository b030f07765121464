// Scenario tables for EditField on the test device: keys in, then the field's cells, colours
// and cursor while editing, or the text, the exit key and the final display after it. Fields
// stand at row 5, column 10; "_" in an expected cell text is the filler, and sounds are one
// letter each: k the key pause, e the error tone.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "console/console.h"
#include "edit_session.h"
#include "field_editor/field_editor.h"
#include "test_kit/screen_dump.h"
#include "test_kit/test_device.h"

namespace field_editor_test {
namespace {

constexpr int kRow = 5;
constexpr int kColumn = 10;
constexpr int kFieldColour = 14;
constexpr int kOverwriteColour = 11;
constexpr int kInsertColour = 12;
constexpr int kFinishedColour = 12;
constexpr int kNoCursorCell = 0;  // no cell of the field is drawn in a cursor colour

Place At(std::int16_t length, field_editor::FieldKind kind) {
  return Place{kRow, kColumn, length, kind};
}

// The field's cells are yellow except the cursor cell, in cursorColour.
void ExpectFieldColours(const console::ScreenModel& screen, int length, int cursorCell,
                        int cursorColour) {
  for (int cell = 1; cell <= length; ++cell) {
    const int want = cell == cursorCell ? cursorColour : kFieldColour;
    EXPECT_EQ(screen.At(kRow, kColumn + cell - 1).foreground, want) << "cell " << cell;
  }
}

struct EditingCase {
  const char* label;
  field_editor::FieldKind kind;
  std::int16_t length;
  const char* text;
  const char* keys;   // no exit key: the state is read when the script runs out
  const char* shown;  // the field's cells, "_" for a filler
  int cursorCell;     // the cell drawn in the cursor colour, kNoCursorCell for none
  int cursorColour;
  const char* sounds;
};

// The field while editing: what each key does to the cells, the cursor and the sounds.
TEST(EditFieldWhileEditing, CellsCursorAndSounds) {
  const std::vector<EditingCase> cases = {
      // Text fields.
      {"text from its first cell", 1, 5, "abc", "", "abc__", 1, kOverwriteColour, ""},
      {"leading blanks dropped", 1, 5, "  ab", "", "ab___", 1, kOverwriteColour, ""},
      {"longer text cut to the field", 1, 5, "abcdefg", "", "abcde", 1, kOverwriteColour, ""},
      {"empty text shows fillers", 1, 5, "", "", "_____", 1, kOverwriteColour, ""},
      {"overwrite", 1, 5, "abc", "xy", "xyc__", 3, kOverwriteColour, "kk"},
      {"upper-case field: capitals, accents kept", 2, 5, "", "ab<#133>", "AB\x85__", 4,
       kOverwriteColour, "kkk"},
      {"text field keeps small letters", 1, 5, "", "ab", "ab___", 3, kOverwriteColour, "kk"},
      {"right", 1, 5, "abc", "<Right><Right>", "abc__", 3, kOverwriteColour, "kk"},
      {"left on the first cell", 1, 5, "abc", "<Left>", "abc__", 1, kOverwriteColour, "ke"},
      {"left", 1, 5, "abc", "<Right><Left>", "abc__", 1, kOverwriteColour, "kk"},
      {"right on the last cell", 1, 5, "abcde", "<Right><Right><Right><Right><Right>", "abcde", 5,
       kOverwriteColour, "kkkkke"},
      {"typed into the last cell: stored, tone", 1, 5, "abcde", "<Right><Right><Right><Right>Z",
       "abcdZ", 5, kOverwriteColour, "kkkkke"},
      {"ins: cursor colour 12", 1, 5, "abc", "<Ins>", "abc__", 1, kInsertColour, "k"},
      {"ins twice: back to 11", 1, 5, "abc", "<Ins><Ins>", "abc__", 1, kOverwriteColour, "kk"},
      {"insert pushes the last character out", 1, 5, "abcde", "<Ins>X", "Xabcd", 2, kInsertColour,
       "kk"},
      {"insert before a cell", 1, 5, "abc", "<Ins><Right>X", "aXbc_", 3, kInsertColour, "kkk"},
      {"del on the first cell", 1, 5, "abcde", "<Del>", "bcde_", 1, kOverwriteColour, "k"},
      {"del on cell 3", 1, 5, "abcde", "<Right><Right><Del>", "abde_", 3, kOverwriteColour, "kkk"},
      {"del on the last cell", 1, 5, "abcde", "<Right><Right><Right><Right><Del>", "abcd_", 5,
       kOverwriteColour, "kkkkk"},
      {"backspace on cell 3", 1, 5, "abcde", "<Right><Right><BS>", "acde_", 2, kOverwriteColour,
       "kkk"},
      {"backspace on cell 1", 1, 5, "abcde", "<BS>", "bcde_", 1, kOverwriteColour, "k"},
      {"blank typed into the first cell vanishes", 1, 5, "abc", " ", "bc___", 2, kOverwriteColour,
       "k"},
      {"blank elsewhere stays", 1, 5, "abc", "<Right> ", "a c__", 3, kOverwriteColour, "kk"},
      {"one-cell field: every character tones", 2, 1, "A", "d", "D", 1, kOverwriteColour, "ke"},
      // Integer fields.
      {"year with a leading blank", 0, 4, " 2002", "", "2002", 1, kOverwriteColour, ""},
      {"cursor stops on the first empty cell", 0, 4, "12", "<Right><Right><Right>", "12__", 3,
       kOverwriteColour, "kkke"},
      {"digit typed", 0, 4, "12", "<Right><Right>5", "125_", 4, kOverwriteColour, "kkk"},
      {"digit inserted", 0, 4, "12", "<Ins>5", "512_", 2, kInsertColour, "kk"},
      {"minus on 1234", 0, 4, "1234", "-", "-123", 2, kOverwriteColour, "k"},
      {"plus after minus: the last cell keeps its glyph", 0, 4, "1234", "-+", "1233", 2,
       kOverwriteColour, "kk"},
      {"plus after minus: filler at the next refresh", 0, 4, "1234", "-+<Right>", "123_", 3,
       kOverwriteColour, "kkk"},
      {"plus on unsigned 1234", 0, 4, "1234", "+<Left>", "123_", 1, kOverwriteColour, "kk"},
      {"sign from any cell goes to cell 2", 0, 4, "12", "<Right><Right>-", "-12_", 2,
       kOverwriteColour, "kkk"},
      {"minus replaces a minus", 0, 4, "-12", "<Right><Right>-", "-12_", 2, kOverwriteColour,
       "kkk"},
      {"sign in a one-cell field", 0, 1, "5", "-", "-", 1, kOverwriteColour, "ke"},
      {"point in an integer field", 0, 4, "1234", "<Right>.", "1234", 2, kOverwriteColour, "kke"},
      {"letter in a numeric field", 0, 4, "12", "x<#12>", "12__", 1, kOverwriteColour, "keke"},
      {"numeric field shows what it was given", 0, 4, "a1", "<Right><Right>", "a1__", 3,
       kOverwriteColour, "kk"},
      // Decimal fields.
      {"decimals completed at entry", -2, 6, "12", "", "12.00_", 1, kOverwriteColour, ""},
      {"cursor reaches cell 6 at most", -2, 6, "12", "<Right><Right><Right><Right><Right><Right>",
       "12.00_", 6, kOverwriteColour, "kkkkkke"},
      {"point on the last cell", -2, 6, "12", "<Right><Right><Right><Right><Right>.", "12.00_", 6,
       kOverwriteColour, "kkkkkke"},
      {"new point replaces the old, zeros complete", -2, 6, "9",
       "<Right><Right><Right><Right>7<Left><Left><Left>.", "90.70_", 4, kOverwriteColour,
       "kkkkkkkkk"},
      {"point completes as far as the field is wide", -2, 6, "12345",
       "<Right><Right><Right><Right>.", "1234.0", 6, kOverwriteColour, "kkkkk"},
      {"minus on a decimal", -2, 6, "12", "-", "-12.00", 2, kOverwriteColour, "k"},
  };
  for (const EditingCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome outcome = Edit(At(c.length, c.kind), c.text, c.keys);
    ASSERT_FALSE(outcome.ended);
    EXPECT_EQ(Cells(outcome.screen, kRow, kColumn, c.length), Shaded(c.shown));
    ExpectFieldColours(outcome.screen, c.length, c.cursorCell, c.cursorColour);
    EXPECT_EQ(outcome.sounds, c.sounds);
    EXPECT_FALSE(outcome.screen.CursorVisible());
  }
}

// After a "+" removes itself, a numeric copy is one cell short until the next refresh; a key
// that reaches that cell finds a filler there, and nothing past the copy is read or written.
TEST(EditFieldWhileEditing, ShortCopyAfterPlusActsAsIfItsLastCellHeldAFiller) {
  const std::vector<EditingCase> cases = {
      {"two cells after +: nothing drawn at the cursor", 0, 2, "12", "+", "12", kNoCursorCell, 0,
       "k"},
      {"two cells: digit on the missing cell", 0, 2, "12", "+7", "17", 2, kOverwriteColour, "kke"},
      {"two cells: del on the missing cell", 0, 2, "12", "+<Del>", "1_", 2, kOverwriteColour, "kk"},
      {"two cells: backspace", 0, 2, "12", "+<BS>", "__", 1, kOverwriteColour, "kk"},
      {"one cell: digit on the missing cell", 0, 1, "5", "+3", "3", 1, kOverwriteColour, "keke"},
      {"one cell: del", 0, 1, "5", "+<Del>", "_", 1, kOverwriteColour, "kek"},
      {"three-cell decimal: point replaces the point", -1, 3, "1", "+.", "1.0", 3, kOverwriteColour,
       "kk"},
  };
  for (const EditingCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome outcome = Edit(At(c.length, c.kind), c.text, c.keys);
    ASSERT_FALSE(outcome.ended);
    EXPECT_EQ(Cells(outcome.screen, kRow, kColumn, c.length), Shaded(c.shown));
    ExpectFieldColours(outcome.screen, c.length, c.cursorCell, c.cursorColour);
    EXPECT_EQ(outcome.sounds, c.sounds);
  }
}

struct ResultCase {
  const char* label;
  field_editor::FieldKind kind;
  std::int16_t length;
  const char* text;
  const char* keys;
  field_editor::ExitKey keyBefore;
  const char* textAfter;
  field_editor::ExitKey keyAfter;
  const char* display;  // the final display from the field's first cell, "_" for a filler
  const char* sounds;
};

// What the caller gets back and what the finished field shows, in light red, with the hardware
// cursor shown at column 1 of the next row.
TEST(EditFieldFinishing, TextKeyAndFinalDisplay) {
  const std::vector<ResultCase> cases = {
      {"enter: fillers become blanks", 1, 5, "abc", "<Enter>", 0, "abc  ", 0, "abc  ", "k"},
      {"enter leaves the caller's key", 1, 5, "abc", "X<Enter>", 42, "Xbc  ", 42, "Xbc  ", "kk"},
      {"enter with 27 set: text kept", 1, 5, "abc", "X<Enter>", 27, "abc", 27, "Xbc__", "kk"},
      {"esc: text kept, fillers shown", 1, 5, "abc", "X<Esc>", 0, "abc", 27, "Xbc__", "kk"},
      {"empty text", 1, 5, "", "<Enter>", 0, "     ", 0, "     ", "k"},
      {"longer text cut", 1, 5, "abcdefg", "<Enter>", 0, "abcde", 0, "abcde", "k"},
      {"two-cell text field", 1, 2, "ab", "<Enter>", 0, "ab", 0, "ab", "k"},
      {"month typed in capitals", 2, 3, "GEN", "<Del><Del><Del>ott<Enter>", 0, "OTT", 0, "OTT",
       "kkkkkkek"},
      {"year 2002", 0, 4, " 2002", "<Enter>", 0, "2002", 0, "2002", "k"},
      {"44 right-aligned", 0, 4, "44", "<Enter>", 0, "44  ", 0, "  44", "k"},
      {"-44 typed", 0, 4, "", "-44<Enter>", 0, "-44 ", 0, " -44", "kkkk"},
      {"empty integer shows 0", 0, 4, "", "<Enter>", 0, "    ", 0, "   0", "k"},
      {"blanks inside a number are skipped", 0, 4, "1 2 3", "<Enter>", 0, "1 2 ", 0, "  12", "k"},
      {"number stops at a second sign", 0, 4, "1-2", "<Enter>", 0, "1-2 ", 0, "   1", "k"},
      {"decimal 12 with two decimals", -2, 6, "12", "<Enter>", 0, "12.00 ", 0, " 12.00", "k"},
      {"decimal after esc reads up to the filler", -2, 6, "12", "<Del><Esc>", 0, "12", 27, "  2.00",
       "kk"},
      {"number too wide for its template", -1, 2, "5", "<Enter>", 0, "5.", 0, "%5.0", "k"},
      {"plus, enter: the short copy is handed back", 0, 1, "5", "+<Enter>", 0, "", 0, "0", "kek"},
      {"plus, digit, enter", 0, 2, "12", "+7<Enter>", 0, "17", 0, "17", "kkek"},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome outcome = Edit(At(c.length, c.kind), c.text, c.keys, c.keyBefore);
    ASSERT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.text, c.textAfter);
    EXPECT_EQ(outcome.key, c.keyAfter);
    const std::string display = Shaded(c.display);
    const int width = static_cast<int>(display.size());
    EXPECT_EQ(Cells(outcome.screen, kRow, kColumn, width), display);
    for (int cell = 1; cell <= width; ++cell) {
      EXPECT_EQ(outcome.screen.At(kRow, kColumn + cell - 1).foreground, kFinishedColour)
          << "cell " << cell;
    }
    EXPECT_EQ(outcome.sounds, c.sounds);
    EXPECT_TRUE(outcome.screen.CursorVisible());
    EXPECT_EQ(outcome.screen.CursorRow(), kRow + 1);
    EXPECT_EQ(outcome.screen.CursorColumn(), 1);
    EXPECT_EQ(outcome.screen.Foreground(), kFinishedColour);
  }
}

// Every exit key gives its code, costs one key pause, and hands the text back (Esc apart).
TEST(EditFieldFinishing, ExitKeyCodes) {
  struct Row {
    const char* key;
    field_editor::ExitKey code;
  };
  const std::vector<Row> rows = {
      {"<F1>", 51},    {"<F10>", 60}, {"<S-F1>", 76},  {"<F12>", 126}, {"<x59>", 51},
      {"<x255>", 247}, {"<Tab>", 10}, {"<S-Tab>", 11}, {"<Home>", 7},  {"<End>", 1},
      {"<Up>", 8},     {"<Down>", 2}, {"<PgUp>", 3},   {"<PgDn>", 9},  {"<Esc>", 27},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    const Outcome outcome = Edit(At(3, 1), "ab", std::string("<Right>Z") + row.key);
    ASSERT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.key, row.code);
    EXPECT_EQ(outcome.text, row.code == 27 ? "ab" : "aZ ");
    EXPECT_EQ(outcome.sounds, "kkk");
    EXPECT_EQ(outcome.keysLeft, 0U);
  }
}

// The scan-code echo: the character, blanks to the next zone, the code; in the cursor colour,
// without a redraw, and the next key is read at once.
TEST(EditFieldEcho, AltKeyEchoesItsScanCodeOnRow20) {
  constexpr int kEchoRow = 20;
  constexpr int kEchoColumn = 50;
  struct Row {
    const char* label;
    const char* keys;
    std::string cells;  // columns 50 to 60
    int colour;
  };
  const std::vector<Row> rows = {
      {"Alt+M", "<Alt-M>", "2       50 ", kOverwriteColour},
      {"Alt+M in insert mode", "<Ins><Alt-M>", "2       50 ", kInsertColour},
      {"Alt+A: scan code 30 shows its glyph", "<Alt-A>", "\x1e       30 ", kOverwriteColour},
      {"scan code 12 shows its glyph", "<x12>", "\x0c       12 ", kOverwriteColour},
      {"scan code 10 shows its glyph", "<x10>", "\x0a       10 ", kOverwriteColour},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const Outcome outcome = Edit(At(3, 1), "ab", row.keys);
    ASSERT_FALSE(outcome.ended);
    EXPECT_EQ(Cells(outcome.screen, kEchoRow, kEchoColumn, 11), row.cells);
    for (int column = kEchoColumn; column <= kEchoColumn + 10; ++column) {
      EXPECT_EQ(outcome.screen.At(kEchoRow, column).foreground, row.colour) << column;
    }
    EXPECT_EQ(Cells(outcome.screen, kEchoRow, 1, kEchoColumn - 1), std::string(49, ' '));
    EXPECT_EQ(Cells(outcome.screen, kEchoRow, 61, 20), std::string(20, ' '));
    EXPECT_EQ(Cells(outcome.screen, kRow, kColumn, 3), Shaded("ab_"));
    EXPECT_EQ(outcome.screen.CursorRow(), kEchoRow + 1);
    EXPECT_EQ(outcome.screen.CursorColumn(), 1);
    EXPECT_FALSE(outcome.screen.CursorVisible());
  }
  // No redraw after the echo: the keys are Alt+M then Enter, one pause each, nothing between.
  const Outcome ended = Edit(At(3, 1), "ab", "<Alt-M><Enter>");
  EXPECT_EQ(ended.sounds, "kk");
  EXPECT_EQ(ended.text, "ab ");
  EXPECT_EQ(Cells(ended.screen, kEchoRow, kEchoColumn, 11), "2       50 ");
}

// Fixed lines above and below the field that a control character must not disturb.
void DrawSurroundings() {
  console::SetColours(7, 1);
  console::ClearScreen();
  console::MoveCursor(2, 1);
  console::PrintText("Riga fissa sopra il campo");
  console::MoveCursor(6, 1);
  console::PrintText("Riga fissa sotto il campo");
}

// Control characters typed into a field are stored and shown as their glyphs; none of them
// clears the screen, moves the writing elsewhere or rings, in the redraws, the final display
// and the echo.
TEST(EditFieldControlCharacters, ShowAsGlyphsAndActOnNothing) {
  const std::string controls = "\x07\x0a\x0b\x0c\x0d\x1c\x1d\x1e\x1f";
  std::vector<std::string> keys;
  for (const char control : std::string("\x07\x0a\x0b\x0c\x1c\x1d\x1e\x1f")) {
    keys.emplace_back(1, control);
  }
  keys.push_back(std::string(1, '\0') + '\x0c');  // an echo of scan code 12
  keys.emplace_back("\r");

  const Outcome outcome = Edit(Place{kRow, kColumn, 10, 1}, "", keys, 0, DrawSurroundings);
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.text, "\x07\x0a\x0b\x0c\x1c\x1d\x1e\x1f  ");
  EXPECT_EQ(outcome.sounds.find('b'), std::string::npos);
  test_support::ExpectGoldenScreen(outcome.screen, "field_editor_control_characters");

  // Given in the text as well (9 and 13 cannot be typed: they are Tab and Enter).
  const Outcome given =
      Edit(Place{kRow, kColumn, 9, 1}, controls, "<Right><Esc>", 0, DrawSurroundings);
  EXPECT_EQ(Cells(given.screen, kRow, kColumn, 9), controls);
  EXPECT_EQ(given.screen.RowText(2).substr(0, 25), "Riga fissa sopra il campo");
  EXPECT_EQ(given.screen.RowText(6).substr(0, 25), "Riga fissa sotto il campo");
}

// Each call starts afresh in overwrite mode on the first cell, whatever the last one left.
TEST(EditFieldLifecycle, EveryCallStartsInOverwriteModeOnTheFirstCell) {
  console::TestDevice device(console::ParseKeys("<Ins><Right><Enter>"));
  const console::ScopedDevice scoped(device);
  std::string text = "abc";
  field_editor::ExitKey key = 0;
  field_editor::EditField(kRow, kColumn, 3, 1, text, key);
  EXPECT_THROW(field_editor::EditField(kRow, kColumn, 3, 1, text, key),
               console::KeyScriptExhausted);
  ExpectFieldColours(console::Model(), 3, 1, kOverwriteColour);
}

// A field of no cells (or fewer) is refused at the door: Esc, the text as it was, no key
// taken, nothing drawn, no sound.
TEST(EditFieldLifecycle, ALengthBelowOneReturnsAtOnceWithEsc) {
  for (const std::int16_t length : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{-32768}}) {
    SCOPED_TRACE(length);
    for (const field_editor::FieldKind kind :
         std::initializer_list<field_editor::FieldKind>{1, 2, 0, -2}) {
      SCOPED_TRACE(kind);
      const Outcome given = Edit(At(length, kind), " 12", "3<Enter>", field_editor::kTabKey);
      EXPECT_TRUE(given.ended);
      EXPECT_EQ(given.key, field_editor::kEscapeKey);
      EXPECT_EQ(given.text, " 12");
      EXPECT_EQ(given.keysLeft, 2u);
      EXPECT_EQ(given.sounds, "");
      EXPECT_EQ(given.screen.RowText(kRow), console::ScreenModel().RowText(kRow));
    }
  }
}

// A device whose keys come only after the editor has waited for them.
class SlowKeys : public console::TestDevice {
 public:
  using TestDevice::TestDevice;
  std::string PollKey() override {
    ++polls;
    if (!ready_) {
      return "";
    }
    ready_ = false;
    return TestDevice::PollKey();
  }
  void WaitForKey() override {
    ++waits;
    ready_ = true;
    TestDevice::WaitForKey();
  }
  int polls = 0;
  int waits = 0;

 private:
  bool ready_ = false;
};

// Between two empty polls the editor blocks in WaitForKey instead of polling again.
TEST(EditFieldWaiting, WaitsForInputBetweenEmptyPolls) {
  SlowKeys device(console::ParseKeys("ab<Enter>"));
  const console::ScopedDevice scoped(device);
  std::string text;
  field_editor::ExitKey key = 0;
  field_editor::EditField(kRow, kColumn, 3, 1, text, key);
  EXPECT_EQ(text, "ab ");
  EXPECT_EQ(device.waits, 3);
  EXPECT_EQ(device.polls, 6);
}

// A signal that comes while the field is edited ends the program through the editor, at the
// editor's next wait (here the pause after the second key, before it is drawn): the editor
// neither swallows the end nor goes on after it.
TEST(EditFieldEnd, TheDevicesEndPassesThroughTheEditor) {
  console::TestDevice device(console::ParseKeys("ab<Enter>"));
  console::UseDevice(&device);
  device.EndAfter(2, SIGHUP);
  std::string text;
  field_editor::ExitKey key = 0;
  try {
    field_editor::EditField(5, 10, 4, 1, text, key);
    ADD_FAILURE() << "the edit ended normally";
  } catch (const console::ProgramEnd& end) {
    EXPECT_EQ(end.signal, SIGHUP);
  }
  EXPECT_EQ(Cells(console::Model(), 5, 10, 2), Shaded("a_"));
  EXPECT_EQ(text, "") << "no value handed back";
  console::UseDevice(nullptr);
}

}  // namespace
}  // namespace field_editor_test

// Keys as terminals send them, read by the device and decoded through the key table, to the
// codes the console demo shows: one table of sequences, run under several terminal
// descriptions, and the byte reads of a locale that is not UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "test_kit/pty_harness.h"
#include "tests/console/terminal/demo_fixture.h"

namespace {

using pty_harness::PtyProgram;
using terminal_test::DemoOptions;
using terminal_test::ReadKeyLine;

// One key as a terminal sends it and what the demo must show for it. The bytes are a C string, so
// no row can send a NUL byte.
struct KeyRow {
  const char* label;
  const char* bytes;
  const char* shown;  // "c <code>", "x <scan code>", or "" when the key must be dropped
};

// Sent one row at a time; every row must give exactly one key or none.
const KeyRow kKeyRows[] = {
    {"letter", "a", "c 97"},
    {"capital", "Z", "c 90"},
    {"digit", "7", "c 55"},
    {"a grave in UTF-8", "\xc3\xa0", "c 133"},
    {"e acute", "\xc3\xa9", "c 130"},
    {"one half", "\xc2\xbd", "c 171"},
    {"euro sign has no code page 437 code", "\xe2\x82\xac", ""},
    {"Backspace", "\x7f", "c 8"},
    {"Ctrl+H", "\x08", "c 8"},
    {"Tab", "\t", "c 9"},
    {"Enter", "\r", "c 13"},
    {"Ctrl+J", "\n", "c 13"},
    {"keypad Enter", "\033OM", "c 13"},
    {"Esc alone", "\033", "c 27"},
    {"Ctrl+C stops nothing", "\x03", "c 3"},
    {"Ctrl+Z stops nothing", "\x1a", "c 26"},
    {"Ctrl+S does no flow control", "\x13", "c 19"},
    {"Ctrl+Q", "\x11", "c 17"},
    {"Ctrl+backslash quits nothing", "\x1c", "c 28"},
    {"Up", "\033OA", "x 72"},
    {"Down", "\033OB", "x 80"},
    {"Right", "\033OC", "x 77"},
    {"Left", "\033OD", "x 75"},
    {"Up, cursor mode", "\033[A", "x 72"},
    {"Left, cursor mode", "\033[D", "x 75"},
    {"Home", "\033OH", "x 71"},
    {"Home, cursor mode", "\033[H", "x 71"},
    {"Home, VT keypad", "\033[1~", "x 71"},
    {"Home, rxvt", "\033[7~", "x 71"},
    {"End", "\033OF", "x 79"},
    {"End, cursor mode", "\033[F", "x 79"},
    {"End, VT keypad", "\033[4~", "x 79"},
    {"End, rxvt", "\033[8~", "x 79"},
    {"PgUp", "\033[5~", "x 73"},
    {"PgDn", "\033[6~", "x 81"},
    {"Ins", "\033[2~", "x 82"},
    {"Del", "\033[3~", "x 83"},
    {"Shift+Tab", "\033[Z", "x 15"},
    {"F1", "\033OP", "x 59"},
    {"F2", "\033OQ", "x 60"},
    {"F3", "\033OR", "x 61"},
    {"F4", "\033OS", "x 62"},
    {"F5", "\033[15~", "x 63"},
    {"F6", "\033[17~", "x 64"},
    {"F7", "\033[18~", "x 65"},
    {"F8", "\033[19~", "x 66"},
    {"F9", "\033[20~", "x 67"},
    {"F10", "\033[21~", "x 68"},
    {"F11", "\033[23~", "x 133"},
    {"F12", "\033[24~", "x 134"},
    {"F1, Linux console", "\033[[A", "x 59"},
    {"F5, Linux console", "\033[[E", "x 63"},
    {"Shift+F1", "\033[1;2P", "x 84"},
    {"Shift+F4", "\033[1;2S", "x 87"},
    {"Shift+F5", "\033[15;2~", "x 88"},
    {"Shift+F10", "\033[21;2~", "x 93"},
    {"Ctrl+F1", "\033[1;5P", "x 94"},
    {"Ctrl+F10", "\033[21;5~", "x 103"},
    {"Alt+F1", "\033[1;3P", "x 104"},
    {"Alt+F10", "\033[21;3~", "x 113"},
    {"Ctrl+Left", "\033[1;5D", "x 115"},
    {"Ctrl+Right", "\033[1;5C", "x 116"},
    {"Alt+q", "\033q", "x 16"},
    {"Alt+p", "\033p", "x 25"},
    {"Alt+a", "\033a", "x 30"},
    {"Alt+l", "\033l", "x 38"},
    {"Alt+z", "\033z", "x 44"},
    {"Alt+m", "\033m", "x 50"},
    {"Alt+Shift+M", "\033M", "x 50"},
    {"Alt+1", "\0331", "x 120"},
    {"Alt+0", "\0330", "x 129"},
    {"Alt+Backspace", "\033\x7f", "x 14"},
    {"Alt+Enter", "\033\r", "x 28"},
    {"Alt+,", "\033,", "x 51"},
    {"Alt+/", "\033/", "x 53"},
    {"Shift+F11", "\033[23;2~", "x 135"},
    {"Ctrl+F12", "\033[24;5~", "x 138"},
    {"Ctrl+Home", "\033[1;5H", "x 119"},
    {"Ctrl+End", "\033[1;5F", "x 117"},
    {"Ctrl+PgUp", "\033[5;5~", "x 132"},
    {"Ctrl+PgDn", "\033[6;5~", "x 118"},
    {"Ctrl+Up", "\033[1;5A", "x 141"},
    {"Ctrl+Down", "\033[1;5B", "x 145"},
    {"Ctrl+Ins", "\033[2;5~", "x 146"},
    {"Ctrl+Del", "\033[3;5~", "x 147"},
    {"Alt+Home", "\033[1;3H", "x 151"},
    {"Alt+Up", "\033[1;3A", "x 152"},
    {"Alt+Right", "\033[1;3C", "x 157"},
    {"Alt+Del", "\033[3;3~", "x 163"},
    {"keypad 5 without NumLock", "\033[E", "x 76"},
    {"keypad 5, SS3", "\033OE", "x 76"},
    {"keypad 1, application mode", "\033Oq", "c 49"},
    {"keypad 7, application mode", "\033Ow", "c 55"},
    {"keypad 0, application mode", "\033Op", "c 48"},
    {"keypad minus, application mode", "\033Om", "c 45"},
    {"unknown sequence", "\033[99~", ""},
    {"mouse report", "\033[<0;10;5M", ""},
    {"old mouse report", "\033[M !!", ""},
    {"focus report", "\033[I", ""},
};

// The parameter is the name of the terminal description the demo runs under. The whole table must
// hold for each name, so a row belongs here only if its result is the same under all of them.
class TerminalKeys : public ::testing::TestWithParam<const char*> {};

// One program takes the whole table, so rows are not independent: bytes left over from one
// sequence would turn up as extra keys in the next row and fail there.
TEST_P(TerminalKeys, DecodesEachSequenceToOneKeyOrNone) {
  PtyProgram program(DemoOptions(GetParam()));
  ASSERT_TRUE(program.WaitForIdle());
  // The key line counts from the start of the program, so each row is compared with the count the
  // row before it left. The six rows from "letter" to "one half" bring it to 6, the euro sign
  // leaves it at 6, and Backspace makes it 7.
  int count = 0;
  for (const KeyRow& row : kKeyRows) {
    SCOPED_TRACE(row.label);
    // The wait ends a row before the next begins. Without it "Esc alone" could join the byte of
    // the row after it and be read as an Alt key.
    ASSERT_TRUE(program.SendAndWait(row.bytes));
    const terminal_test::KeyLine line = ReadKeyLine(program);
    // For a dropped key only the count can be checked, as there is no new key to compare with the
    // last one shown.
    if (*row.shown == '\0') {
      EXPECT_EQ(line.count, count) << "dropped keys must not show";
    } else {
      // The count catches a sequence that falls apart: Up read as Esc, "[" and "A" would add three
      // keys instead of one.
      EXPECT_EQ(line.count, count + 1);
      EXPECT_EQ(line.last, row.shown);
    }
    // Taken from the screen and not worked out as count + 1, so that one wrong row does not make
    // every later row fail too.
    count = line.count;
  }
}

INSTANTIATE_TEST_SUITE_P(Descriptions, TerminalKeys,
                         ::testing::Values("xterm-256color", "screen-256color", "tmux-256color",
                                           "xterm", "linux", "vt100"),
                         [](const auto& param) {
                           std::string name = param.param;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "xterm-256color" becomes "xterm256color". The names must
                           // also stay distinct once the dashes are gone.
                           std::erase(name, '-');
                           return name;
                         });

// Same decoding, but with the demo in the "C" locale, where input is not taken as UTF-8.
TEST(TerminalKeys, ReadsBytesInALocaleThatIsNotUtf8) {
  PtyProgram program(DemoOptions("xterm-256color", "C"));
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("a"));
  EXPECT_EQ(ReadKeyLine(program).last, "c 97");
  // Bytes the locale has no character for are dropped, and reading goes on after them.
  ASSERT_TRUE(program.SendAndWait("\xc3\xa0"));
  ASSERT_TRUE(program.SendAndWait("b"));
  // Only "a" and "b" count. A total of 4 would mean that the two bytes between them had each
  // become a key.
  EXPECT_EQ(ReadKeyLine(program).count, 2);
  EXPECT_EQ(ReadKeyLine(program).last, "c 98");
  // Escape sequences are plain ASCII, so function keys and Alt keys must decode here just as they
  // do in UTF-8.
  ASSERT_TRUE(program.SendAndWait("\033OP"));
  EXPECT_EQ(ReadKeyLine(program).last, "x 59");
  ASSERT_TRUE(program.SendAndWait("\033m"));
  EXPECT_EQ(ReadKeyLine(program).last, "x 50");
}

// Eleven bytes in one write make six keys: a, b, Up, Alt+m, c and F1. No pause separates them, so
// each sequence must end by its own bytes. A count of 6 shows that none merged or split, and F1
// must be the last.
TEST(TerminalKeys, TakesSeveralKeysSentAtOnceInOrder) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("ab\033[A\033mc\033OP"));
  EXPECT_EQ(ReadKeyLine(program).count, 6);
  EXPECT_EQ(ReadKeyLine(program).last, "x 59");
}

}  // namespace

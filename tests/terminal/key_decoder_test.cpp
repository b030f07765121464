// The key table on its own: what ncurses hands over (characters and key codes, and what follows
// an Esc) against the keys PollKey must return. The ncurses key codes are named as curses.h
// names them; extended keys get codes from a stand-in for the terminal's description.
#include "console/terminal/key_decoder.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

using console::KeyDecoder;
using console::KeyRead;

// Both numbers lie above KEY_MAX (511 in ncurses), so they cannot equal a KEY_ constant used in
// the table.
constexpr int kCtrlLeftCode = 560;  // what a description might number "kLFT5" and "kRIT5"
constexpr int kCtrlRightCode = 575;

// Every other name gets 0, so Ctrl+Left and Ctrl+Right are the only extended keys this description
// gives a code to.
int StandInCapability(const char* name) {
  if (std::strcmp(name, "kLFT5") == 0) {
    return kCtrlLeftCode;
  }
  if (std::strcmp(name, "kRIT5") == 0) {
    return kCtrlRightCode;
  }
  return 0;
}

// The number is a Unicode code point, not a code page 437 byte: a grave goes in as 0xE0 and must
// come out as 133. The table also passes -1, for a value that is no character.
KeyRead Char(int c) {
  return {KeyRead::Kind::kCharacter, c};
}
// The kind has to travel with the number because the ranges overlap: 258 is KEY_DOWN as a key code
// but the letter U+0102 as a character.
KeyRead Code(int code) {
  return {KeyRead::Kind::kKeyCode, code};
}
// An extended key is two bytes, a zero and then the scan code. The zero is built by count because
// a "\0" literal would convert to an empty string.
std::string X(int scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}
// A plain key is one byte, so C(72) is the letter H while X(72) is the Up arrow. Codes above 127,
// such as 133, keep their bits in the cast even where char is signed.
std::string C(int code) {
  return std::string(1, static_cast<char>(code));
}

struct Row {
  const char* label;
  std::vector<KeyRead> reads;     // the first read, then what the decoder may look at next
  std::vector<std::string> keys;  // PollKey's keys, in order
  // The default of 0 is a check as well: a row that does not set it requires the decoder to take
  // every read listed.
  std::size_t readsLeft = 0;      // reads the decoder must leave for later
};

TEST(KeyDecoder, DecodesWhatNcursesReturnsThroughOneTable) {
  const KeyDecoder decoder(StandInCapability);
  // An empty key list means the input is swallowed without a key. KEY_F numbers run in blocks of
  // twelve: plain from 1, Shift from 13, Ctrl from 25, Ctrl+Shift from 37, Alt from 49. Alt+F10 is
  // therefore 48 + 10 = 58, and its scan code is 104 + 9 = 113. In the swallowed sequences the
  // last read is a key typed afterwards, which has to survive.
  const Row rows[] = {
      {"letter", {Char('a')}, {C('a')}},
      {"capital", {Char('Z')}, {C('Z')}},
      {"a grave: code page 437 133", {Char(0xE0)}, {C(133)}},
      {"sharp s: 225", {Char(0xDF)}, {C(225)}},
      {"light shade typed: 176", {Char(0x2591)}, {C(176)}},
      {"euro: no code page 437 code", {Char(0x20AC)}, {}},
      {"not a character at all", {Char(-1)}, {}},
      {"Ctrl+Space would look like an extended key", {Char(0)}, {}},
      {"Ctrl+C", {Char(3)}, {C(3)}},
      {"Ctrl+Z as the Linux console's suspend key", {Code(KEY_SUSPEND)}, {C(26)}},
      {"Ctrl+backslash", {Char(28)}, {C(28)}},
      {"Backspace 127", {Char(127)}, {C(8)}},
      {"Ctrl+H", {Char(8)}, {C(8)}},
      {"ncurses Backspace", {Code(KEY_BACKSPACE)}, {C(8)}},
      {"Tab", {Char(9)}, {C(9)}},
      {"Enter CR", {Char(13)}, {C(13)}},
      {"Enter LF", {Char(10)}, {C(13)}},
      {"keypad Enter", {Code(KEY_ENTER)}, {C(13)}},
      {"Up", {Code(KEY_UP)}, {X(72)}},
      {"Down", {Code(KEY_DOWN)}, {X(80)}},
      {"Left", {Code(KEY_LEFT)}, {X(75)}},
      {"Right", {Code(KEY_RIGHT)}, {X(77)}},
      {"Home", {Code(KEY_HOME)}, {X(71)}},
      {"End", {Code(KEY_END)}, {X(79)}},
      {"Find key as Home", {Code(KEY_FIND)}, {X(71)}},
      {"Select key as End", {Code(KEY_SELECT)}, {X(79)}},
      {"PgUp", {Code(KEY_PPAGE)}, {X(73)}},
      {"PgDn", {Code(KEY_NPAGE)}, {X(81)}},
      {"Ins", {Code(KEY_IC)}, {X(82)}},
      {"Del", {Code(KEY_DC)}, {X(83)}},
      {"Shift+Tab", {Code(KEY_BTAB)}, {X(15)}},
      {"F1", {Code(KEY_F(1))}, {X(59)}},
      {"F10", {Code(KEY_F(10))}, {X(68)}},
      {"F11", {Code(KEY_F(11))}, {X(133)}},
      {"F12", {Code(KEY_F(12))}, {X(134)}},
      {"Shift+F1", {Code(KEY_F(13))}, {X(84)}},
      {"Shift+F10", {Code(KEY_F(22))}, {X(93)}},
      {"Ctrl+F1", {Code(KEY_F(25))}, {X(94)}},
      {"Ctrl+F10", {Code(KEY_F(34))}, {X(103)}},
      {"Alt+F1", {Code(KEY_F(49))}, {X(104)}},
      {"Alt+F10", {Code(KEY_F(58))}, {X(113)}},
      {"Ctrl+Shift+F1: no PC code", {Code(KEY_F(37))}, {}},
      {"Ctrl+Left, extended", {Code(kCtrlLeftCode)}, {X(115)}},
      {"Ctrl+Right, extended", {Code(kCtrlRightCode)}, {X(116)}},
      {"SGR mouse report after KEY_MOUSE",
       {Code(KEY_MOUSE), Char('0'), Char(';'), Char('1'), Char('2'), Char('m'), Char('a')},
       {},
       1},
      {"old mouse report after KEY_MOUSE",
       {Code(KEY_MOUSE), Char(' '), Char('!'), Char('!'), Char('a')},
       {},
       1},
      {"old mouse report as an unknown CSI",
       {Char(27), Char('['), Char('M'), Char(' '), Char('!'), Char('!'), Char('a')},
       {},
       1},
      {"unknown code", {Code(KEY_MAX - 1)}, {}},
      {"lone Esc", {Char(27)}, {C(27)}},
      {"Alt+q", {Char(27), Char('q')}, {X(16)}},
      {"Alt+p", {Char(27), Char('p')}, {X(25)}},
      {"Alt+a", {Char(27), Char('a')}, {X(30)}},
      {"Alt+l", {Char(27), Char('l')}, {X(38)}},
      {"Alt+z", {Char(27), Char('z')}, {X(44)}},
      {"Alt+m", {Char(27), Char('m')}, {X(50)}},
      {"Alt+Shift+M", {Char(27), Char('M')}, {X(50)}},
      {"Alt+Shift+O alone", {Char(27), Char('O')}, {X(24)}},
      {"Alt+1", {Char(27), Char('1')}, {X(120)}},
      {"Alt+9", {Char(27), Char('9')}, {X(128)}},
      {"Alt+0", {Char(27), Char('0')}, {X(129)}},
      {"Esc then a special key", {Char(27), Code(KEY_LEFT)}, {C(27), X(75)}},
      {"Esc then Esc", {Char(27), Char(27)}, {C(27), C(27)}},
      {"Alt with a key without PC code", {Char(27), Char(',')}, {}},
      {"unknown CSI sequence swallowed whole",
       {Char(27), Char('['), Char('9'), Char('9'), Char('~'), Char('a')},
       {},
       1},
      {"mouse report swallowed whole",
       {Char(27), Char('['), Char('<'), Char('0'), Char(';'), Char('5'), Char('M'), Char('b')},
       {},
       1},
      {"unknown SS3 sequence swallowed", {Char(27), Char('O'), Char('x'), Char('c')}, {}, 1},
      {"the key after a plain one is left alone", {Char('a'), Char('b')}, {C('a')}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    // The first read is handed to Decode directly, so only the others wait here. Each row needs at
    // least one read, or begin() + 1 would pass the end.
    std::deque<KeyRead> pending(row.reads.begin() + 1, row.reads.end());
    const auto next = [&pending] {
      if (pending.empty()) {
        // A default KeyRead stands for nothing more to read. That answer is what makes a lone Esc
        // come out as 27, and Esc with O as Alt+Shift+O and not as the start of a longer sequence.
        return KeyRead{};
      }
      const KeyRead read = pending.front();
      pending.pop_front();
      return read;
    };
    EXPECT_EQ(decoder.Decode(row.reads.front(), next), row.keys);
    // The keys alone would not show a decoder that reads too far and eats the next key, or one
    // that stops early and leaves the tail of a mouse report to arrive as typed characters.
    EXPECT_EQ(pending.size(), row.readsLeft);
  }
}

TEST(KeyDecoder, BindsEachMissingSequenceToAPrivateCodeThatDecodes) {
  const KeyDecoder decoder(StandInCapability);
  struct Binding {
    const char* sequence;
    std::string key;
  };
  // This is a sample, and further bindings are allowed. In the xterm forms the number after the
  // semicolon is the modifier: 2 for Shift, 3 for Alt, 5 for Ctrl. So "[21;5~" is F10 with Ctrl,
  // 94 + 9 = 103. Home, End and F1 appear under several sequences, since terminals differ in what
  // they send.
  const Binding expected[] = {
      {"\033[1;5D", X(115)},  {"\033[1;5C", X(116)},  {"\033[1~", X(71)},     {"\033[4~", X(79)},
      {"\033OH", X(71)},      {"\033[8~", X(79)},     {"\033OM", C(13)},      {"\033[11~", X(59)},
      {"\033[1;2P", X(84)},   {"\033[1;2S", X(87)},   {"\033[15;2~", X(88)},  {"\033[21;2~", X(93)},
      {"\033[23;2~", X(135)}, {"\033[1;5P", X(94)},   {"\033[21;5~", X(103)}, {"\033[1;3P", X(104)},
      {"\033[21;3~", X(113)}, {"\033[24;3~", X(140)}, {"\033OP", X(59)},      {"\033[15~", X(63)},
      {"\033[24~", X(134)},   {"\033[[A", X(59)},     {"\033[[E", X(63)},
  };
  for (const Binding& binding : expected) {
    // The + 1 skips the Esc byte, so that a failure message does not send a control sequence to
    // the terminal showing it.
    SCOPED_TRACE(binding.sequence + 1);
    const auto& bindings = decoder.SequenceBindings();
    const auto found = std::find_if(bindings.begin(), bindings.end(),
                                    [&](const auto& b) { return b.sequence == binding.sequence; });
    // This has to be an ASSERT, because found is dereferenced just below.
    ASSERT_NE(found, bindings.end());
    // ncurses' own key codes go no higher than KEY_MAX, so a private code above it cannot be
    // mistaken for one of them.
    EXPECT_GT(found->code, KEY_MAX);
    // The reader passed here has nothing to give, so the code alone must yield the key: ncurses
    // has already consumed the whole sequence when it returns the code.
    EXPECT_EQ(decoder.Decode(Code(found->code), [] { return KeyRead{}; }),
              std::vector<std::string>{binding.key});
  }
  // All the bindings are gathered here, not just the sample above. Two sequences for one key, such
  // as the two for Home, still need a code each.
  std::vector<int> codes;
  for (const auto& binding : decoder.SequenceBindings()) {
    codes.push_back(binding.code);
  }
  // Sorting puts equal codes side by side, which is the only place adjacent_find looks; reaching
  // the end means there is no duplicate.
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end()) << "codes must differ";
}

}  // namespace

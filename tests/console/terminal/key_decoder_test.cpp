// The key table on its own: bytes as terminals send them against the keys PollKey must return,
// written as scripts for the test device's ParseKeys so that both speak the same names. The
// terminal's description is a stand-in: an xterm-like one with a few odd entries.
#include "console/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "test_kit/random_runs.h"
#include "test_kit/repeated.h"
#include "test_kit/test_device.h"

namespace {

using console::KeyDecoder;
using console::ParseKeys;

constexpr char kPing[] = "\033[5379~";

// The stand-in description. Its keypad corners (ka1, kc1) are keypad 7 and 1 in application
// mode, which must stay digits; its kf13 is a sequence only the description knows; its
// Shift+Left is a plain Ctrl+H, which must stay Backspace.
std::string StandInKeyString(const char* name) {
  struct Capability {
    const char* name;
    const char* sequence;
  };
  static const Capability kCapabilities[] = {
      {"kcuu1", "\033OA"},    {"kcud1", "\033OB"}, {"kcuf1", "\033OC"},  {"kcub1", "\033OD"},
      {"khome", "\033OH"},    {"kend", "\033OF"},  {"kich1", "\033[2~"}, {"kdch1", "\033[3~"},
      {"kpp", "\033[5~"},     {"knp", "\033[6~"},  {"kf1", "\033OP"},    {"kf13", "\033[25~"},
      {"kLFT5", "\033[1;5D"}, {"kb2", "\033OE"},   {"ka1", "\033Ow"},    {"kc1", "\033Oq"},
      {"kcbt", "\033[Z"},     {"kLFT", "\x08"},
  };
  for (const Capability& capability : kCapabilities) {
    if (std::strcmp(capability.name, name) == 0) {
      return capability.sequence;
    }
  }
  return "";
}

KeyDecoder Utf8Decoder() {
  return KeyDecoder(StandInKeyString, {}, kPing);
}

struct Row {
  const char* label;
  std::string bytes;
  std::string keys;                  // the keys at once, as a ParseKeys script
  const char* afterDelay = nullptr;  // nullptr: nothing waits; else what the Esc delay decides
};

using test_support::Repeated;

const Row kRows[] = {
    // Characters and the control keys.
    {"letter", "a", "a"},
    {"capital", "Z", "Z"},
    {"digit", "7", "7"},
    {"a grave in UTF-8: code page 437 133", "\xc3\xa0", "<#133>"},
    {"e acute: 130", "\xc3\xa9", "<#130>"},
    {"one half: 171", "\xc2\xbd", "<#171>"},
    {"light shade typed: 176", "\xe2\x96\x91", "<#176>"},
    {"euro sign: no code page 437 code", "\xe2\x82\xac", ""},
    {"Backspace as DEL", "\x7f", "<BS>"},
    {"Backspace as Ctrl+H, though the description calls it Shift+Left", "\x08", "<BS>"},
    {"Tab", "\t", "<Tab>"},
    {"Enter", "\r", "<Enter>"},
    {"Ctrl+J as Enter", "\n", "<Enter>"},
    {"Ctrl+Space would look like an extended key", std::string(1, '\0'), ""},
    {"Ctrl+C", "\x03", "<#3>"},
    {"Ctrl+Z", "\x1a", "<#26>"},
    {"Ctrl+backslash", "\x1c", "<#28>"},
    // A byte that begins no valid UTF-8 character is its Latin-1 self, and only itself.
    {"stray Latin-1 a grave before letters",
     "\xe0"
     "bc",
     "<#133>bc"},
    {"stray Latin-1 e acute before a letter", "\xe9x", "<#130>x"},
    {"stray continuation byte: a C1 control, no glyph",
     "\x80"
     "a",
     "a"},
    {"overlong form, byte by byte",
     "\xc0\xaf"
     "a",
     "a"},
    {"surrogate half, byte by byte: i acute, no-break space",
     "\xed\xa0\x80"
     "a",
     "<#161><#255>a"},
    {"a stray byte before an Esc sequence", "\xe0\033[A", "<#133><Up>"},
    {"character cut short at the end", "\xe0\xa0", "", "<#133><#255>"},
    {"lone lead byte at the end", "\xe0", "", "<#133>"},
    // Esc, and Esc before a byte for Alt.
    {"lone Esc", "\033", "", "<Esc>"},
    {"Esc Esc: two presses", "\033\033", "<Esc>", "<Esc>"},
    {"four Esc", "\033\033\033\033", "<Esc><Esc><Esc>", "<Esc>"},
    {"Esc then an arrow", "\033\033[A", "<Esc><Up>"},
    {"Alt+a", "\033a", "<Alt-A>"},
    {"Alt+q", "\033q", "<Alt-Q>"},
    {"Alt+Shift+M", "\033M", "<Alt-M>"},
    {"Alt+1", "\0331", "<Alt-1>"},
    {"Alt+9", "\0339", "<Alt-9>"},
    {"Alt+0", "\0330", "<Alt-0>"},
    {"Alt+-", "\033-", "<Alt-->"},
    {"Alt+=", "\033=", "<Alt-=>"},
    {"Alt+Backspace as DEL: 14, not Esc and Backspace", "\033\x7f", "<Alt-BS>"},
    {"Alt+Backspace as Ctrl+H", "\033\x08", "<Alt-BS>"},
    {"Alt+Backspace then Backspace", "\033\x7f\x7f", "<Alt-BS><BS>"},
    {"Alt+Enter: 28", "\033\r", "<Alt-Enter>"},
    {"Alt+Tab: 165", "\033\t", "<Alt-Tab>"},
    {"Alt+] alone: 27 once the delay passed", "\033]", "", "<Alt-]>"},
    {"Alt+;: 39", "\033;", "<Alt-;>"},
    {"Alt+': 40", "\033'", "<Alt-'>"},
    {"Alt+`: 41", "\033`", "<Alt-`>"},
    {"Alt+backslash: 43", "\033\\", "<Alt-\\>"},
    {"Alt+,: 51", "\033,", "<Alt-,>"},
    {"Alt+.: 52", "\033.", "<Alt-.>"},
    {"Alt+/: 53", "\033/", "<Alt-/>"},
    {"Alt+[ alone: 26 once the delay passed", "\033[", "", "<Alt-[>"},
    {"Alt+Shift+O alone", "\033O", "", "<Alt-O>"},
    {"Alt+[ before Esc", "\033[\033", "<Alt-[>", "<Esc>"},
    {"Alt+Space is a space", "\033 ", " "},
    {"Alt+!: no PC code", "\033!b", "b"},
    {"Ctrl+Alt+A: no PC code",
     "\033\x01"
     "b",
     "b"},
    {"Alt+a grave: no PC code, taken whole",
     "\033\xc3\xa0"
     "b",
     "b"},
    // Cursor and editing keys, in their CSI and SS3 forms.
    {"Up", "\033[A", "<Up>"},
    {"Up, application cursor mode", "\033OA", "<Up>"},
    {"Down", "\033[B", "<Down>"},
    {"Right", "\033OC", "<Right>"},
    {"Left", "\033[D", "<Left>"},
    {"Home", "\033[H", "<Home>"},
    {"Home, SS3", "\033OH", "<Home>"},
    {"Home, VT", "\033[1~", "<Home>"},
    {"Home, rxvt", "\033[7~", "<Home>"},
    {"End", "\033[F", "<End>"},
    {"End, VT", "\033[4~", "<End>"},
    {"End, rxvt", "\033[8~", "<End>"},
    {"PgUp", "\033[5~", "<PgUp>"},
    {"PgDn", "\033[6~", "<PgDn>"},
    {"Ins", "\033[2~", "<Ins>"},
    {"Del", "\033[3~", "<Del>"},
    {"Shift+Tab", "\033[Z", "<S-Tab>"},
    // Function keys and their modifiers.
    {"F1", "\033OP", "<F1>"},
    {"F1, VT", "\033[11~", "<F1>"},
    {"F4", "\033OS", "<F4>"},
    {"F4, VT", "\033[14~", "<F4>"},
    {"F5", "\033[15~", "<F5>"},
    {"F6", "\033[17~", "<F6>"},
    {"F10", "\033[21~", "<F10>"},
    {"F11: 133", "\033[23~", "<F11>"},
    {"F12: 134", "\033[24~", "<F12>"},
    {"F1, Linux console", "\033[[A", "<F1>"},
    {"F5, Linux console", "\033[[E", "<F5>"},
    {"Shift+F1: 84", "\033[1;2P", "<S-F1>"},
    {"Shift+F4", "\033[1;2S", "<S-F4>"},
    {"Shift+F5", "\033[15;2~", "<S-F5>"},
    {"Shift+F10: 93", "\033[21;2~", "<S-F10>"},
    {"Shift+F1 as only the description knows it", "\033[25~", "<S-F1>"},
    {"Ctrl+F1: 94", "\033[1;5P", "<C-F1>"},
    {"Ctrl+F10: 103", "\033[21;5~", "<C-F10>"},
    {"Alt+F1: 104", "\033[1;3P", "<Alt-F1>"},
    {"Alt+F10: 113", "\033[21;3~", "<Alt-F10>"},
    {"Shift+F11: 135", "\033[23;2~", "<S-F11>"},
    {"Shift+F12: 136", "\033[24;2~", "<S-F12>"},
    {"Ctrl+F11: 137", "\033[23;5~", "<C-F11>"},
    {"Ctrl+F12: 138", "\033[24;5~", "<C-F12>"},
    {"Alt+F11: 139", "\033[23;3~", "<Alt-F11>"},
    {"Alt+F12: 140", "\033[24;3~", "<Alt-F12>"},
    {"Ctrl+Shift+F1: no PC code", "\033[1;6P", ""},
    // The editing keys with Ctrl and Alt.
    {"Ctrl+Left: 115", "\033[1;5D", "<C-Left>"},
    {"Ctrl+Right: 116", "\033[1;5C", "<C-Right>"},
    {"Ctrl+Home: 119", "\033[1;5H", "<C-Home>"},
    {"Ctrl+End: 117", "\033[1;5F", "<C-End>"},
    {"Ctrl+PgUp: 132", "\033[5;5~", "<C-PgUp>"},
    {"Ctrl+PgDn: 118", "\033[6;5~", "<C-PgDn>"},
    {"Ctrl+Up: 141", "\033[1;5A", "<C-Up>"},
    {"Ctrl+Down: 145", "\033[1;5B", "<C-Down>"},
    {"Ctrl+Ins: 146", "\033[2;5~", "<C-Ins>"},
    {"Ctrl+Del: 147", "\033[3;5~", "<C-Del>"},
    {"Alt+Home: 151", "\033[1;3H", "<Alt-Home>"},
    {"Alt+Up: 152", "\033[1;3A", "<Alt-Up>"},
    {"Alt+PgUp: 153", "\033[5;3~", "<Alt-PgUp>"},
    {"Alt+Left: 155", "\033[1;3D", "<Alt-Left>"},
    {"Alt+Right: 157", "\033[1;3C", "<Alt-Right>"},
    {"Alt+End: 159", "\033[1;3F", "<Alt-End>"},
    {"Alt+Down: 160", "\033[1;3B", "<Alt-Down>"},
    {"Alt+PgDn: 161", "\033[6;3~", "<Alt-PgDn>"},
    {"Alt+Ins: 162", "\033[2;3~", "<Alt-Ins>"},
    {"Alt+Del: 163", "\033[3;3~", "<Alt-Del>"},
    {"Shift+Up is Up on a PC", "\033[1;2A", "<Up>"},
    {"Shift+Del is Del", "\033[3;2~", "<Del>"},
    {"Ctrl+Shift+Left is Ctrl+Left", "\033[1;6D", "<C-Left>"},
    {"Ctrl+Alt+Del: no PC code", "\033[3;7~", ""},
    {"Meta+Up: no PC code", "\033[1;9A", ""},
    {"rxvt Shift+Up", "\033[a", "<Up>"},
    {"rxvt Ctrl+Up", "\033Oa", "<C-Up>"},
    {"rxvt Ctrl+Left", "\033Od", "<C-Left>"},
    {"rxvt Ctrl+Ins", "\033[2^", "<C-Ins>"},
    {"rxvt Ctrl+Home", "\033[7^", "<C-Home>"},
    {"rxvt Shift+Del", "\033[3$", "<Del>"},
    {"old xterm Ctrl+Left", "\033O5D", "<C-Left>"},
    // The keypad: centre key, and application mode giving digits and signs.
    {"keypad 5 without NumLock: 76", "\033[E", "<Centre>"},
    {"keypad 5, SS3", "\033OE", "<Centre>"},
    {"keypad 5, Linux console", "\033[G", "<Centre>"},
    {"Ctrl+keypad 5: 143", "\033[1;5E", "<C-Centre>"},
    {"keypad digits in application mode",
     "\033Op\033Oq\033Or\033Os\033Ot\033Ou\033Ov\033Ow\033Ox\033Oy", "0123456789"},
    {"keypad Enter", "\033OM", "<Enter>"},
    {"keypad signs", "\033On\033Ok\033Om\033Oj\033Oo\033Ol\033OX", ".+-*/,="},
    // Sequences the PC has nothing for, swallowed whole; broken ones lose only themselves.
    {"unknown VT key", "\033[99~a", "a"},
    {"bracketed paste mark", "\033[200~a", "a"},
    {"focus report", "\033[Ia", "a"},
    {"SGR mouse report", "\033[<0;10;5Ma", "a"},
    {"old mouse report, three bytes after", "\033[M !!a", "a"},
    {"unknown SS3 key", "\033OZa", "a"},
    {"CSI with an intermediate", "\033[1 qa", "a"},
    {"a terminal's reply", "\033[?1;2ca", "a"},
    {"sequence cut by a control byte", "\033[1\x03", "<#3>"},
    {"Alt+[ before a control byte", "\033[\x03", "<Alt-[><#3>"},
    {"sequence cut by another", "\033[1;5\033[A", "<Up>"},
    {"sequence cut short at the end", "\033[1;5", "", ""},
    {"sequence too long to be a key", "\033[" + std::string(40, '1') + "~a", "a"},
    {"sequence too long, cut short", "\033[" + std::string(40, '1'), "", ""},
    // Control strings (a terminal's answers, a pasted title): no key, whatever they hold.
    {"OSC title ended by BEL", "\033]0;titolo\agen", "gen"},
    {"OSC ended by ST", "\033]11;rgb:0000/0000/0000\033\\gen", "gen"},
    {"OSC holding arrows' bytes and UTF-8", "\033]2;[A\xc3\xa0\x7f\r\ag", "g"},
    {"DCS answer", "\033P1$r0m\033\\a", "a"},
    {"APC", "\033_Gi=1;OK\033\\a", "a"},
    {"PM", "\033^privacy\aa", "a"},
    {"SOS", "\033Xstart of string\033\\a", "a"},
    {"Alt+Shift+P alone", "\033P", "", "<Alt-P>"},
    {"Alt+Shift+X alone", "\033X", "", "<Alt-X>"},
    {"a string cut short is dropped at the delay", "\033]0;tito", "", ""},
    {"an Esc that is not ST ends the string and is read afresh", "\033]0;t\033[Aa", "<Up>a"},
    {"an Esc last in a string stands alone at the delay", "\033]0;t\033", "", "<Esc>"},
    {"the longest string", "\033]" + std::string(4096, 't') + "\aab", "ab"},
    {"past the longest, a stray introducer: the rest is read", "\033]" + std::string(4097, 't'),
     "t"},
    {"several keys at once", "ab\033[A\033mc\033OP", "ab<Up><Alt-M>c<F1>"},
    {"the ping is no key", "a" + std::string(kPing) + "b", "ab"},
    {"Esc before the ping", "\033" + std::string(kPing), "<Esc>"},
    {"45000 Esc bytes", std::string(45000, '\033'), Repeated("<Esc>", 44999), "<Esc>"},
};

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

TEST(KeyDecoder, DecodesEverySequenceThroughOneTable) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.label);
    const std::vector<std::string> now = ParseKeys(row.keys);
    const std::vector<std::string> later =
        ParseKeys(row.afterDelay == nullptr ? "" : row.afterDelay);

    KeyDecoder whole = Utf8Decoder();
    EXPECT_EQ(whole.Decode(row.bytes), now);
    EXPECT_EQ(whole.Incomplete(), row.afterDelay != nullptr);
    EXPECT_EQ(whole.Expire(), later);
    EXPECT_FALSE(whole.Incomplete());

    // The same keys when the bytes come one read at a time.
    KeyDecoder bytewise = Utf8Decoder();
    std::vector<std::string> keys;
    for (const char byte : row.bytes) {
      keys = Joined(std::move(keys), bytewise.Decode(std::string_view(&byte, 1)));
    }
    EXPECT_EQ(Joined(keys, bytewise.Expire()), Joined(now, later));
  }
}

TEST(KeyDecoder, CountsPingsAndGoesOnAfterASwallowedSequence) {
  KeyDecoder decoder = Utf8Decoder();
  EXPECT_EQ(decoder.Decode("a" + std::string(kPing) + "\033" + kPing), ParseKeys("a<Esc>"));
  EXPECT_EQ(decoder.Pings(), 2);
  // A sequence too long to be a key is swallowed up to where the stream stops; what comes
  // after the delay is read afresh.
  EXPECT_EQ(decoder.Decode("\033[" + std::string(100, '2')), ParseKeys(""));
  EXPECT_TRUE(decoder.Incomplete());
  EXPECT_EQ(decoder.Expire(), ParseKeys(""));
  EXPECT_EQ(decoder.Decode("22~"), ParseKeys("22~"));
}

// A VT52's function keys are Esc P, Esc Q...: the description's keys win over the control
// string introducers, and a string still opens where no key begins. An odd description's key
// that starts as an OSC does, cut short, is decided by the delay like any other.
TEST(KeyDecoder, TakesTheDescriptionsKeysBeforeControlStrings) {
  KeyDecoder decoder(
      [](const char* name) {
        const std::string capability = name;
        return capability == "kf1" ? "\033P" : capability == "kf2" ? "\033]2~" : "";
      },
      {}, "");
  EXPECT_EQ(decoder.Decode("\033Pa\033]2~b\033]0;t\ac"), ParseKeys("<F1>a<F2>bc"));
  EXPECT_FALSE(decoder.Incomplete());
  EXPECT_EQ(decoder.Decode("\033]2"), ParseKeys(""));
  EXPECT_EQ(decoder.Expire(), ParseKeys(""));
  EXPECT_FALSE(decoder.Incomplete());
  EXPECT_EQ(decoder.Decode("d"), ParseKeys("d"));
}

TEST(KeyDecoder, ReadsEachByteAsTheLocalesCharacterWhenNotUtf8) {
  // A Latin-1 locale's characters, and one that has none beyond ASCII.
  KeyDecoder latin1(
      StandInKeyString, [](unsigned char byte) { return int{byte}; }, "");
  EXPECT_EQ(latin1.Decode("\xe0\xe9"
                          "a\033OA\033\x7f"),
            ParseKeys("<#133><#130>a<Up><Alt-BS>"));
  EXPECT_FALSE(latin1.Incomplete());
  KeyDecoder ascii(
      StandInKeyString, [](unsigned char) { return -1; }, "");
  EXPECT_EQ(ascii.Decode("\xc3\xa0"
                         "b"),
            ParseKeys("b"));
}

// Any byte stream, cut into reads anywhere, gives the same keys as when read whole, and leaves
// the decoder decided after the delay.
TEST(KeyDecoder, GivesTheSameKeysHoweverTheStreamIsCut) {
  test_support::Dice dice(test_support::NumberFromEnvironment("CALENDARIO_DECODER_SEED", 5));
  const char kPieces[] = "\033[O;1234~ABDHPaz\x7f\r\xc3\xa0\xe0\x80]\a\\";
  for (int run = 0; run < 200; ++run) {
    SCOPED_TRACE(run);
    std::string stream;
    const std::size_t length = dice.Below(300);
    for (std::size_t i = 0; i < length; ++i) {
      stream += dice.Below(4) == 0 ? dice.Byte() : kPieces[dice.Below(sizeof kPieces - 1)];
    }
    KeyDecoder whole = Utf8Decoder();
    std::vector<std::string> expected = whole.Decode(stream);
    expected = Joined(std::move(expected), whole.Expire());
    KeyDecoder pieces = Utf8Decoder();
    std::vector<std::string> keys;
    for (std::size_t start = 0; start < stream.size();) {
      const std::size_t size = 1 + dice.Below(8);
      keys = Joined(std::move(keys), pieces.Decode(std::string_view(stream).substr(start, size)));
      start += size;
    }
    EXPECT_EQ(Joined(keys, pieces.Expire()), expected);
    EXPECT_FALSE(pieces.Incomplete());
  }
}

TEST(EscapeDelay, IsANumberInRangeOrTheDefault) {
  struct DelayRow {
    const char* value;
    int milliseconds;
  };
  const DelayRow rows[] = {
      {nullptr, 100},   {"", 100},      {"abc", 100},
      {"-1", 100},      {"+5", 100},    {" 50", 100},
      {"50ms", 100},    {"10001", 100}, {"99999999999999", 100},
      {"0", 0},         {"25", 25},     {"1000", 1000},
      {"10000", 10000},
  };
  for (const DelayRow& row : rows) {
    SCOPED_TRACE(row.value == nullptr ? "unset" : row.value);
    EXPECT_EQ(console::EscapeDelayMilliseconds(row.value), row.milliseconds);
  }
}

}  // namespace

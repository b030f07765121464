// The escaping of a text from outside the program, byte by byte on each side of every range
// (C0, DEL, C1, the UTF-8 lead and second bytes), in UTF-8 and in a single-byte character set,
// and the cut after a number of characters.
#include "texts/escaping.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Escaping, WritesOutWhatATerminalWouldTakeAsAControl) {
  const struct {
    const char* label;
    std::string text;
    std::string utf8;    // shown under UTF-8
    std::string single;  // shown in a single-byte character set
  } rows[] = {
      {"plain ASCII", "ott 1582 ~", "ott 1582 ~", "ott 1582 ~"},
      {"newline and tab", "a\nb\tc", "a\\nb\\tc", "a\\nb\\tc"},
      {"NUL, Esc and the last C0", std::string("\0\x1b\x1f", 3), "\\x00\\x1b\\x1f",
       "\\x00\\x1b\\x1f"},
      {"a blank is no control", " ", " ", " "},
      {"DEL", "\x7f", "\\x7f", "\\x7f"},
      {"C1 bytes alone", "\x80\x9b\x9f", "\\x80\\x9b\\x9f", "\\x80\\x9b\\x9f"},
      {"the byte after C1", "\xa0", "\\xa0", "\xa0"},
      {"bytes UTF-8 never has", "\xc0\xc1\xf5\xff", "\\xc0\\xc1\\xf5\\xff", "\xc0\xc1\xf5\xff"},
      {"U+0080 and U+009F, C1 in UTF-8", "\xc2\x80\xc2\x9f", "\\xc2\\x80\\xc2\\x9f",
       "\xc2\\x80\xc2\\x9f"},
      {"U+00A0 and accented letters", "\xc2\xa0\xc3\xa8", "\xc2\xa0\xc3\xa8", "\xc2\xa0\xc3\xa8"},
      {"a three-byte and a four-byte letter", "\xe2\x80\xa6\xf0\x9f\x98\x80",
       "\xe2\x80\xa6\xf0\x9f\x98\x80", "\xe2\\x80\xa6\xf0\\x9f\\x98\\x80"},
      {"an overlong three-byte form", "\xe0\x9f\xbf", "\\xe0\\x9f\\xbf", "\xe0\\x9f\xbf"},
      {"the first three-byte form", "\xe0\xa0\x80", "\xe0\xa0\x80", "\xe0\xa0\\x80"},
      {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80", "\xed\xa0\\x80"},
      {"the last before the surrogates", "\xed\x9f\xbf", "\xed\x9f\xbf", "\xed\\x9f\xbf"},
      {"an overlong four-byte form", "\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf",
       "\xf0\\x8f\xbf\xbf"},
      {"U+10FFFF", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf", "\xf4\\x8f\xbf\xbf"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", "\xf4\\x90\\x80\\x80"},
      {"a sequence cut short at the end", "a\xc3", "a\\xc3", "a\xc3"},
      {"a sequence cut short by ASCII", "\xe2\x80x", "\\xe2\\x80x", "\xe2\\x80x"},
      {"a stray continuation", "\xa8", "\\xa8", "\xa8"},
      {"a control sequence stays inert",
       "\x1b[2J\x9b"
       "2J",
       "\\x1b[2J\\x9b2J", "\\x1b[2J\\x9b2J"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(texts::EscapedForDisplay(row.text, true), row.utf8);
    EXPECT_EQ(texts::EscapedForDisplay(row.text, false), row.single);
    // What it shows is shown again unchanged: escaping never needs a second pass.
    EXPECT_EQ(texts::EscapedForDisplay(row.utf8, true), row.utf8);
  }
}

TEST(Escaping, CutsAfterTheLimitInCharacters) {
  const std::string forty(40, 'x');
  const struct {
    const char* label;
    std::string text;
    std::string cut;
  } rows[] = {
      {"shorter", "ottobre", "ottobre"},
      {"exactly the limit", forty, forty},
      {"one more", forty + "y", forty + "\xe2\x80\xa6"},
      {"5,000 characters", std::string(5000, 'z'), std::string(40, 'z') + "\xe2\x80\xa6"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(texts::CutForDisplay(row.text, 40), row.cut);
  }
  // Letters of two bytes count once.
  std::string accents;
  for (int i = 0; i < 41; ++i) {
    accents += "\xc3\xa8";  // è
  }
  EXPECT_EQ(texts::CutForDisplay(accents, 40), accents.substr(0, 80) + "\xe2\x80\xa6");
  // An invalid byte is one character, and a cut never splits a sequence.
  EXPECT_EQ(texts::CutForDisplay(std::string(39, 'x') + "\xff\xc3\xa8", 40),
            std::string(39, 'x') + "\xff\xe2\x80\xa6");
  EXPECT_EQ(texts::CutForDisplay(std::string(39, 'x') + "\xc3\xa8\xff", 40),
            std::string(39, 'x') + "\xc3\xa8\xe2\x80\xa6");
}

}  // namespace

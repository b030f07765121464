// The code page 437 table: the glyphs the calendar draws with, every byte's way back from its
// glyph, and the control characters staying keys.
#include <gtest/gtest.h>

#include <set>

#include "console/cp437.h"

namespace {

using console::Cp437ToUnicode;
using console::UnicodeToCp437;

// Byte 0 reads back as a plain space, while bytes 1 to 31 and 127 have glyphs of their own, such
// as 0x01 as U+263A.
TEST(Cp437, KnownGlyphs) {
  const struct {
    int byte;
    char32_t glyph;
  } cases[] = {
      {0x00, U' '},      {0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x1F, U'\u25BC'},
      {0x41, U'A'},      {0x7F, U'\u2302'}, {0x85, U'\u00E0'}, {0x9E, U'\u20A7'},
      {0xB1, U'\u2592'}, {0xB3, U'\u2502'}, {0xC4, U'\u2500'}, {0xDA, U'\u250C'},
      {0xD9, U'\u2518'}, {0xC5, U'\u253C'}, {0xE1, U'\u00DF'}, {0xFF, U'\u00A0'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.byte);
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.byte)), c.glyph);
  }
}

TEST(Cp437, EveryByteHasItsOwnGlyphAndComesBackFromIt) {
  std::set<char32_t> seen;
  // Starts at 1 because bytes 0 and 32 both show as a space; with 0 included the insert below
  // would report a shared glyph, and a space can lead back to just one of the two.
  for (int byte = 1; byte <= 255; ++byte) {
    SCOPED_TRACE(byte);
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(seen.insert(glyph).second) << "two bytes share a glyph";
    EXPECT_EQ(UnicodeToCp437(glyph), byte);
  }
}

TEST(Cp437, ControlCharactersAreKeysAndUnknownCharactersHaveNoByte) {
  // A control character keeps its own value although its byte shows as something else: U+007F
  // gives 127, and so does U+2302, the glyph of byte 127.
  for (const char32_t control : {U'\0', U'\b', U'\t', U'\r', U'\x1b', U'\x7f'}) {
    EXPECT_EQ(UnicodeToCp437(control), static_cast<int>(control));
  }
  EXPECT_EQ(UnicodeToCp437(U'\u263A'), 1) << "a glyph of a control byte maps back to it";
  // -1 lies outside 0 to 255, so it cannot be mistaken for a byte; the result has to stay an int
  // for this to work.
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), -1);
  EXPECT_EQ(UnicodeToCp437(U'\U0001F600'), -1);
}

TEST(Cp437, TextBecomesUtf8) {
  EXPECT_EQ(console::Cp437ToUtf8("\xDA\xC4\xBF"), "┌─┐");
  EXPECT_EQ(console::Cp437ToUtf8("Dom \xB1\x01"), "Dom ▒☺");
  // The length is passed because the text starts with a NUL, at which a plain C string would end
  // and come out empty.
  EXPECT_EQ(console::Cp437ToUtf8(std::string_view("\0a", 2)), " a");
  EXPECT_EQ(console::Cp437ToUtf8(""), "");
}

}  // namespace

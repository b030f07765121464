// Code page 437: the 256 glyphs of the PC text screen, 0-31 and 127 included (0x01 is U+263A,
// 0xB1 the medium shade U+2592, 0xC4 the line U+2500), and the way back from Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// The Unicode character shown for a code page 437 byte (0 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t byte);
// The code page 437 byte for a Unicode character, or -1 when it has none. ASCII 32-126 maps to
// itself; control characters below 32 and 127 map to themselves as well (they are keys).
int UnicodeToCp437(char32_t character);
// The bytes of text, each as the UTF-8 of its glyph.
std::string Cp437ToUtf8(std::string_view text);

}  // namespace console

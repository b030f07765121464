// Code page 437: the 256 glyphs of the PC text screen, 0-31 and 127 included (0x01 is U+263A,
// 0xB1 the medium shade U+2592, 0xC4 the line U+2500), and the way back from Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// The single-line box-drawing bytes that grids are drawn with.
inline constexpr char kBoxTopLeft = '\xDA';
inline constexpr char kBoxTopRight = '\xBF';
inline constexpr char kBoxBottomLeft = '\xC0';
inline constexpr char kBoxBottomRight = '\xD9';
inline constexpr char kBoxHorizontal = '\xC4';
inline constexpr char kBoxVertical = '\xB3';
inline constexpr char kBoxTopTee = '\xC2';
inline constexpr char kBoxBottomTee = '\xC1';
inline constexpr char kBoxLeftTee = '\xC3';
inline constexpr char kBoxRightTee = '\xB4';
inline constexpr char kBoxCross = '\xC5';

// The Unicode character shown for a code page 437 byte (0 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t byte);
// The code page 437 byte for a Unicode character, or -1 when it has none. ASCII 32-126 maps to
// itself; control characters below 32 and 127 map to themselves as well (they are keys).
int UnicodeToCp437(char32_t character);
// The bytes of text, each as the UTF-8 of its glyph.
std::string Cp437ToUtf8(std::string_view text);

}  // namespace console

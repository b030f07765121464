// Inside the field editor: how the text of a numeric field reads as a number, and the "#"
// template that the finished field is shown through. Texts are code page 437 bytes; widths are
// in cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace field_editor {

// The number a numeric field's text reads as: blanks are skipped wherever they stand, then an
// optional sign, digits and at most one "." are read up to the first other character (a
// filler, a second sign, a second point). A text without digits reads as 0.
double ReadNumber(std::string_view text);

// The template for a numeric field of length cells: kind 0 gives length "#"; kind -d gives
// length - d - 1 "#", ".", d "#" (no "#" before the point when the field has only d + 1 cells).
std::string NumberTemplate(std::int16_t length, std::int16_t kind);

}  // namespace field_editor

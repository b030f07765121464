// The field editor: a one-line, fixed-width input field on the text screen, edited in
// overwrite or insert mode until an exit key. Positions count from 1; texts are code page 437
// bytes.
#pragma once

#include <cstdint>
#include <string>

namespace field_editor {

// The kind of a field: > 0 text (exactly 2 turns a-z into capitals as typed), 0 an integer,
// -d a decimal number with d decimals.
using FieldKind = std::int16_t;
inline constexpr FieldKind kUpperCaseText = 2;
inline constexpr FieldKind kInteger = 0;

// The key that ended a field: 27 Esc, 10 Tab, 11 Shift+Tab, 8 Up, 2 Down, 7 Home, 1 End,
// 3 PgUp, 9 PgDn, scan code - 8 for any other extended key with a scan code of 59 or more.
using ExitKey = std::int16_t;
inline constexpr ExitKey kEscapeKey = 27;
inline constexpr ExitKey kTabKey = 10;
inline constexpr ExitKey kShiftTabKey = 11;
inline constexpr ExitKey kUpKey = 8;
inline constexpr ExitKey kDownKey = 2;
inline constexpr ExitKey kHomeKey = 7;
inline constexpr ExitKey kEndKey = 1;
inline constexpr ExitKey kPageUpKey = 3;
inline constexpr ExitKey kPageDownKey = 9;
inline constexpr int kScanToExitKey = 8;  // an unlisted exit key's code is its scan code less 8

// Edits text in the field of length cells at (row, column) until an exit key. On return key
// holds the exit key's code (Enter leaves the caller's value) and text the edited value, empty
// cells as blanks, unless key then holds 27. Callers keep the field on the screen (length >= 1,
// column + length - 1 <= 80, row <= 23) and give a decimal field at least d + 1 cells; a length
// below 1 returns at once with key 27, text unchanged and nothing drawn. The device may end the
// program from any wait for a key or a note: console::ProgramEnd passes through, the field
// left as drawn so far.
void EditField(std::int16_t row, std::int16_t column, std::int16_t length, FieldKind kind,
               std::string& text, ExitKey& key);

}  // namespace field_editor

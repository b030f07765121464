// The console: the program's only way to the text screen, the keyboard, the speaker and the
// clock. Rows 1-25 and columns 1-80 count from 1; texts are code page 437 bytes; colours are
// the 16 PC text colour indices (0 black, 1 blue, 7 light grey, 11 light cyan, 12 light red,
// 14 yellow), of which a background keeps only the three low bits. Every write goes to the
// in-memory screen model (screen_model.h); the device behind it (device.h) presents it.
#pragma once

#include <cstdint>
#include <string>

#include "console/screen_model.h"

namespace console {

// Moves the cursor to (row, column), each clamped to the screen; the cursor stays shown or hidden.
void MoveCursor(std::int16_t row, std::int16_t column);
// Moves the cursor as above and shows it (visible true) or hides it (false) from now on; a
// move that hides it also makes that place the one a hidden cursor rests on for the terminal
// (ScreenModel::RestRow), whatever later writes do to the cursor.
void MoveCursor(std::int16_t row, std::int16_t column, bool visible);

// Sets the foreground (0-15) for later writing and clearing, with no emphasis; the background
// stays.
void SetColours(std::int16_t foreground);
// Sets the foreground as above, and the emphasis that stands for it where colours cannot show.
void SetColours(std::int16_t foreground, Emphasis emphasis);
// Sets foreground (0-15) and background (0-15, only its three low bits are kept), with no
// emphasis.
void SetColours(std::int16_t foreground, std::int16_t background);

// Blanks all 25 rows in the current colours and puts the cursor at row 1, column 1.
void ClearScreen();

// Writes text from the cursor in the current colours, then moves to column 1 of the next row.
// Bytes 7, 9-13 and 28-31 act (bell, tab, new line, home, clear, new line, right, left, up,
// down) instead of showing.
void PrintText(const std::string& text);
// The zone form: text, then blanks up to the next 14-column zone (columns 1, 15, 29, 43, 57,
// 71), then number as a sign place (blank or "-"), its digits and one blank, then a new line.
void PrintText(const std::string& text, std::int32_t number);
// Writes every byte of text as its glyph (no byte acts), then a new line like PrintText.
void PrintGlyphs(const std::string& text);

// Writes number through a "#" mask of its cells alone ("###", "##.##", ".##"): all decimals,
// halves away from zero, right-aligned, "%" in front when too wide; then a new line.
void PrintFormatted(const std::string& mask, double number);

// The three calls that wait on the device may end the program instead of returning: they throw
// ProgramEnd (device.h), which callers let pass to whoever runs the program; the screen model
// keeps what was written before.

// Never waits. "" when no key waits; one byte for a character key (8 Backspace, 9 Tab,
// 13 Enter, 27 Esc, others their code page 437 code); "\0" + scan code for an extended key.
std::string PollKey();
// Blocks, without using the processor, until a key may be waiting for PollKey. The screen is
// presented first.
void WaitForKey();

// Plays a note sequence ("o0l16c", "o0l64n0", ...) and returns when its whole duration passed,
// or sooner once a key is waiting (at once when one waits already).
void PlayNotes(const std::string& notes);
// The system bell.
void Beep();

// Today's local date as "mm-dd-yyyy".
std::string SystemDate();

// The screen model that every operation above writes to.
const ScreenModel& Model();

}  // namespace console

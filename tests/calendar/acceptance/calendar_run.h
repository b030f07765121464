// The calendario binary run in a pseudo-terminal for acceptance tests, and what they compare:
// whole screens against golden files (glyphs and terminal palette colours), snapshots of every
// cell and the cursor, and the terminal as the user gets it back. Rows and columns count from
// 1; the calendar's 80x25 screen sits at (top, left) of the window, (1, 1) unless it is larger.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_kit/local_date.h"
#include "test_kit/pty_harness.h"

namespace acceptance {

// The calendar's screen, as its cells are numbered.
inline constexpr int kFormRow = 5;
inline constexpr int kMonthColumn = 23;
inline constexpr int kYearColumn = 34;
inline constexpr int kEraColumn = 47;

// The column of the form's field cursor: the cell drawn in the cursor colour (the terminal's
// bright cyan), for the terminal's own cursor is hidden while a field is edited; 0 if none.
int FieldCursorColumn(const pty_harness::PtyProgram& program, int top = 1, int left = 1);
// count glyphs of a row from column on, as UTF-8.
std::string Glyphs(const pty_harness::PtyProgram& program, int row, int column, int count);

// The program on a window of rows x columns, with TERM and LANG as given.
pty_harness::Options CalendarOptions(int rows = 25, int columns = 80,
                                     const std::string& term = "xterm-256color",
                                     const std::string& lang = "C.UTF-8");
// The same, started by a shell that first prints line on the user's screen, so that a test can
// see that screen come back after the program ends.
pty_harness::Options CalendarAfterShellLine(const std::string& line);

using test_support::FormDate;
using test_support::TodaysFormDate;

// Cells whose glyphs a golden file does not hold (today's date): width cells from column on.
struct Mask {
  int row;
  int column;
  int width;
};

// Compares the window's screen at (top, left) with the golden file tests/golden/<name>.txt, row
// by row for as many of its 25 rows as the window shows, glyphs under masks read as "#". With
// CALENDARIO_UPDATE_GOLDEN=1 in the environment a 25-row window writes the file instead, and a
// smaller one is still compared with it.
void ExpectGoldenScreen(const pty_harness::PtyProgram& program, const std::string& name,
                        const std::vector<Mask>& masks = {}, int top = 1, int left = 1);
// The text layer of a golden file: its 25 rows, without the "|" marks.
std::vector<std::string> GoldenRows(const std::string& name);

// Every cell (glyph and colours) of an 80x25 area at (top, left), and the cursor relative to it.
struct Snapshot {
  std::vector<std::string> cells;
  int cursorRow;
  int cursorColumn;
  bool cursorVisible;
  bool operator==(const Snapshot&) const = default;
};
Snapshot Take(const pty_harness::PtyProgram& program, int top = 1, int left = 1);

// A cell of the snapshot as "glyph/foreground/background".
const std::string& CellOf(const Snapshot& snapshot, int row, int column);

using pty_harness::ExpectTerminalRestored;

}  // namespace acceptance

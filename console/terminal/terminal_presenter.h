// Shows the 80x25 screen model on the terminal through ncurses: centred in a larger window, row
// 25 left out when the window has only 24 rows, a notice instead when it is smaller (or larger
// than curses can hold), with the way out (Esc) below it.
// Only the cells the model records as changed are handed to ncurses, except after a repaint.
// Model positions count from 1; curses positions from 0.
#pragma once

#include <curses.h>

#include <array>
#include <cstdint>

#include "console/screen_model.h"

namespace console {

class TerminalPresenter {
 public:
  // Sets up colours for the terminal newterm opened; utf8 says whether glyphs go out as
  // Unicode (else line drawing from the terminal's alternate character set, "?" for the rest).
  explicit TerminalPresenter(bool utf8);

  // The window needs repainting from scratch at its new size.
  void Resized();
  // Whether curses can be given a window of windowRows x windowColumns (it faults or runs out of
  // memory on larger ones).
  static bool CursesCanHold(int windowRows, int windowColumns);
  // The window is now windowRows x windowColumns, more than curses can hold: the notice shows, at
  // the size curses had, until the next Resized().
  void TooLarge(int windowRows, int windowColumns);
  // Whether the window is large enough (and not too large) to show the screen.
  bool LargeEnough() const;
  // Puts model (or the notice) on the terminal with one refresh, sending only what changed: the
  // cells of model.Changes() since the last call, or every cell on the first call, after
  // Resized or after the notice. The caller then clears the model's changes.
  void Present(const ScreenModel& model);

 private:
  enum class Colours { kNone, kEight, kSixteen };
  // Pair 0 and a pair for each of the 16 foregrounds on each of the 8 backgrounds.
  static constexpr std::size_t kPairs = 16 * 8 + 1;

  // How a model cell shows in curses: its glyph, attributes and colour pair (made if new).
  struct Look {
    std::uint8_t glyph;
    attr_t attributes;
    short pair;
  };

  void PresentModel(const ScreenModel& model);
  Look CellLook(const Cell& cell);
  // Makes colour pair pair (PC colours foreground on background) the first time it is used.
  void UsePair(short pair, int foreground, int background);
  // Puts the model's cells first to last of row into stdscr from curses position (y, x).
  void PutCells(int y, int x, const ScreenModel& model, int row, int first, int last);
  void PresentNotice();
  void SetCursor(bool visible);

  bool utf8_;
  Colours colours_ = Colours::kNone;
  bool repaint_ = true;
  bool tooLarge_ = false;
  int tooLargeRows_ = 0;
  int tooLargeColumns_ = 0;
  bool modelShown_ = false;  // stdscr holds the whole model as last presented
  int cursorShown_ = -1;     // what curs_set was last told: -1 not yet, 0 hidden, 1 shown
  std::array<bool, kPairs> pairMade_{};  // the colour pairs made so far, by number
};

}  // namespace console

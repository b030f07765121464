// Shows the 80x25 screen model on the terminal: centred in a larger window, row
// 25 left out when the window has only 24 rows, a notice instead when it is smaller (or larger
// than curses can hold), with the way out (Esc) below it.
// Only the cells the model records as changed are sent, except after a repaint.
// Model positions count from 1; curses positions (the window's) from 0.
#pragma once

#include <curses.h>

#include <array>
#include <cstdint>
#include <string>

#include "console/screen_model.h"
#include "console/terminal/terminal_output.h"

namespace console {

class TerminalPresenter {
 public:
  // Sets up colours for the terminal newterm opened; utf8 says whether glyphs go out as
  // Unicode (else line drawing from the terminal's alternate character set, "?" for the rest).
  explicit TerminalPresenter(bool utf8);

  // The window needs repainting from scratch at its new size (or after a stop).
  void Resized();
  // Whether curses can be given a window of windowRows x windowColumns (it faults or runs out of
  // memory on larger ones).
  static bool CursesCanHold(int windowRows, int windowColumns);
  // The window is now windowRows x windowColumns, more than curses can hold: the notice shows, at
  // the size curses had, until the next Resized().
  void TooLarge(int windowRows, int windowColumns);
  // Whether the window is large enough (and not too large) to show the screen.
  bool LargeEnough() const;
  // Puts model (or the notice) on the terminal in one write, sending only what changed: the
  // cells of model.Changes() since the last call that differ from what the terminal shows, or
  // every cell on the first call, after Resized or after the notice. The caller then clears the
  // model's changes.
  void Present(const ScreenModel& model);
  // Gives the terminal back its own colours and attributes and shows the cursor, at once.
  void Restore();

 private:
  enum class Colours { kNone, kEight, kSixteen };

  void PresentModel(const ScreenModel& model);
  // Puts a model cell at the cursor.
  void PutCell(const Cell& cell);
  void PresentNotice();
  // Puts text centred on curses row y in the terminal's own colours.
  void PutText(int y, const std::string& text);

  bool utf8_;
  TerminalOutput output_;
  Colours colours_ = Colours::kNone;
  bool repaint_ = true;
  bool tooLarge_ = false;
  int tooLargeRows_ = 0;
  int tooLargeColumns_ = 0;
  bool modelShown_ = false;  // the terminal shows the whole model as shown_ holds it
  std::string noticeShown_;  // the notice on the terminal, if it shows one
  std::array<Cell, ScreenModel::kRows * ScreenModel::kColumns> shown_{};
  std::array<std::string, 256> glyphs_{};  // each glyph's UTF-8 bytes
};

}  // namespace console

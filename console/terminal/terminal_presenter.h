// Shows the 80x25 screen model on the terminal: centred in a larger window, row 25 left out
// when the window has only 24 rows, the program's notice instead when it is smaller, with the
// way out (Esc) below it. Only the cells the model records as changed are sent, except after a
// repaint, and the hidden cursor rests where the model says a reader should find it.
// Model positions count from 1; window positions from 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen_model.h"
#include "console/terminal/notices.h"
#include "console/terminal/terminal_output.h"

namespace console {

class TerminalPresenter {
 public:
  // Sets up glyphs and colours for the description in use; utf8 says whether glyphs go out as
  // Unicode (else line drawing from the terminal's alternate character set, ASCII where it has
  // none, "?" for the rest). notices are the program's texts for a window too small.
  TerminalPresenter(bool utf8, Notices notices);

  // The window is now rows x columns (each at least 0) and needs repainting from scratch (also
  // after a stop).
  void Resized(int rows, int columns);
  // Whether the window is large enough to show the screen.
  bool LargeEnough() const;
  // Puts model (or the notice) on the terminal in one write, sending only what changed: the
  // cells of model.Changes() since the last call that differ from what the terminal shows, or
  // every cell on the first call, after Resized or after the notice. The caller then clears the
  // model's changes.
  void Present(const ScreenModel& model);
  // Gives the terminal back its own colours and attributes, at once; the cursor is the modes'
  // to show (TerminalModes::Leave).
  void Restore();

 private:
  enum class Colours { kNone, kEight, kSixteen };
  // How a model cell goes out: its pen and its character's bytes.
  struct Look {
    Pen pen;
    std::string_view bytes;
  };
  // A glyph as this terminal draws it: at most three bytes of UTF-8, or one of the locale's.
  struct Glyph {
    std::array<char, 3> bytes{};
    std::uint8_t length = 0;
    bool alternateSet = false;
    std::string_view View() const { return {bytes.data(), length}; }
  };

  void PresentModel(const ScreenModel& model);
  // Sends row (1-25) of model at window row y: the cells in wanted, in order.
  void PresentRow(const ScreenModel& model, int row, int y, int left,
                  const std::array<bool, ScreenModel::kColumns>& wanted);
  // How a foreground and background go out, and whether the glyph gives way to a blank.
  struct ColourLook {
    Pen pen;
    bool blank = false;
  };
  ColourLook ColourLookOf(int foreground, int background) const;
  Look LookOf(const Cell& cell) const;
  // Whether a look shows as nothing but its background (a blank without an attribute that
  // shows on blanks).
  static bool Blank(const Look& look);
  // The pen of the blanks most common in the first rows of model.
  Pen MostBlanks(const ScreenModel& model, int rows) const;
  void PresentNotice();
  // Puts text centred on window row y in the terminal's own colours.
  void PutText(int y, const std::string& text);
  std::string NoticeText() const;

  Notices notices_;
  TerminalOutput output_;
  Colours colours_ = Colours::kNone;
  int rows_ = 0;
  int columns_ = 0;
  bool repaint_ = true;
  bool modelShown_ = false;  // the terminal shows the whole model as shown_ holds it
  std::string noticeShown_;  // the notice on the terminal, if it shows one
  std::array<Cell, ScreenModel::kRows * ScreenModel::kColumns> shown_{};
  std::array<Glyph, 256> glyphs_{};
  std::array<ColourLook, 8 * 16> colourLooks_{};  // by background * 16 + foreground
};

}  // namespace console

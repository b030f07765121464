// Presenting the screen model: of the cells that the model records as changed since the last
// presentation, those that differ from what the terminal shows are sent (all of them after a
// repaint), in one write; ncurses only gives the window's size, its colours and its line-drawing
// characters. PC colours become curses colours (bits 0 and 2 swapped); the user's own
// palette and colours stay untouched (the margin keeps them). A terminal without colours shows
// the field editor's colours as attributes instead, so that the field being edited and its
// cursor cell can still be seen.
#include "console/terminal/terminal_presenter.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "console/cp437.h"

namespace console {

namespace {

constexpr int kGlyphs = 256;
constexpr int kMinimumRows = 24;  // row 25 only ever holds background
constexpr int kBackgrounds = 8;
constexpr int kBrightBit = 8;
constexpr int kEightColourPairs = 64;
constexpr int kSixteenColourPairs = 16 * kBackgrounds;
// curses keeps a window's sides in 16 bits, and three copies of every cell.
constexpr int kLargestSide = 32767;
constexpr long kLargestArea = 1L << 20;  // about 100 MB of curses cells; no screen has as many
constexpr char kNoticeExit[] = "Esc per uscire";
// The foregrounds that mean something on this screen: the field being edited, its cursor cell
// in overwrite mode, and the values written (also the cursor cell in insert mode).
constexpr int kFieldColour = 14;
constexpr int kOverwriteCursorColour = 11;
constexpr int kValueColour = 12;
// The notice for a window too small, the longest that fits: each gives the least size and
// the size now, as columns x rows. A window too large for curses only gives its size.
std::string Notice(int columns, int rows) {
  const std::string now = std::to_string(columns) + "x" + std::to_string(rows);
  if (!TerminalPresenter::CursesCanHold(rows, columns)) {
    return "Finestra troppo grande (" + now + ")";
  }
  const std::string notices[] = {
      "Finestra troppo piccola: servono almeno 80 colonne per 24 righe, ora " + now,
      "Finestra troppo piccola (" + now + "): servono almeno 80x24",
      "Servono 80x24, ora " + now,
  };
  for (const std::string& notice : notices) {
    if (static_cast<int>(notice.size()) <= columns) {
      return notice;
    }
  }
  return notices[std::size(notices) - 1];
}

// The character from the terminal's alternate set standing for a code page 437 byte when the
// locale is not UTF-8: single and double lines alike as single lines, the shades as the
// checkerboard, ASCII as itself, "?" for all else.
chtype AlternateGlyph(std::uint8_t byte) {
  constexpr std::uint8_t kFirstAscii = 32;
  constexpr std::uint8_t kLastAscii = 126;
  if (byte >= kFirstAscii && byte <= kLastAscii) {
    return byte;
  }
  switch (byte) {
    case 0:
      return ' ';
    case 0xB0:
    case 0xB1:
    case 0xB2:
      return ACS_CKBOARD;
    case 0xC4:
    case 0xCD:
      return ACS_HLINE;
    case 0xB3:
    case 0xBA:
      return ACS_VLINE;
    case 0xDA:
    case 0xC9:
    case 0xD5:
    case 0xD6:
      return ACS_ULCORNER;
    case 0xBF:
    case 0xBB:
    case 0xB7:
    case 0xB8:
      return ACS_URCORNER;
    case 0xC0:
    case 0xC8:
    case 0xD3:
    case 0xD4:
      return ACS_LLCORNER;
    case 0xD9:
    case 0xBC:
    case 0xBD:
    case 0xBE:
      return ACS_LRCORNER;
    case 0xC3:
    case 0xCC:
    case 0xC6:
    case 0xC7:
      return ACS_LTEE;
    case 0xB4:
    case 0xB9:
    case 0xB5:
    case 0xB6:
      return ACS_RTEE;
    case 0xC2:
    case 0xCB:
    case 0xD1:
    case 0xD2:
      return ACS_TTEE;
    case 0xC1:
    case 0xCA:
    case 0xCF:
    case 0xD0:
      return ACS_BTEE;
    case 0xC5:
    case 0xCE:
    case 0xD7:
    case 0xD8:
      return ACS_PLUS;
    default:
      return '?';
  }
}

// The attributes standing for a foreground on a terminal without colours: the field in reverse
// video, the overwrite cursor cell underlined, values and the insert cursor cell in bold; every
// other colour plain. Each has an attribute of its own, and both cursor cells break the reverse
// field, so they show wherever they stand, on a filler as on a letter.
std::uint8_t MonochromeAttributes(int foreground) {
  switch (foreground) {
    case kFieldColour:
      return Pen::kReverse;
    case kOverwriteCursorColour:
      return Pen::kUnderline;
    case kValueColour:
      return Pen::kBold;
    default:
      return 0;
  }
}

}  // namespace

TerminalPresenter::TerminalPresenter(bool utf8) : utf8_(utf8) {
  if (utf8_) {
    for (int glyph = 0; glyph < kGlyphs; ++glyph) {
      const char byte = static_cast<char>(glyph);
      glyphs_[static_cast<std::size_t>(glyph)] = Cp437ToUtf8(std::string_view(&byte, 1));
    }
  }
  // ncurses never draws: it need not look for typed keys (a poll per few rows) either.
  typeahead(-1);
  if (has_colors() && start_color() != ERR) {
    use_default_colors();  // the margin stays in the terminal's own colours
    if (COLORS >= 16 && COLOR_PAIRS > kSixteenColourPairs) {
      colours_ = Colours::kSixteen;
    } else if (COLORS >= 8 && COLOR_PAIRS >= kEightColourPairs) {
      colours_ = Colours::kEight;
    }
  }
}

void TerminalPresenter::Resized() {
  repaint_ = true;
  tooLarge_ = false;
}

bool TerminalPresenter::CursesCanHold(int rows, int columns) {
  return rows <= kLargestSide && columns <= kLargestSide &&
         static_cast<long>(rows) * columns <= kLargestArea;
}

void TerminalPresenter::TooLarge(int rows, int columns) {
  repaint_ = true;
  tooLarge_ = true;
  tooLargeRows_ = rows;
  tooLargeColumns_ = columns;
}

bool TerminalPresenter::LargeEnough() const {
  return !tooLarge_ && COLS >= ScreenModel::kColumns && LINES >= kMinimumRows;
}

void TerminalPresenter::Present(const ScreenModel& model) {
  output_.SetColumns(COLS);
  if (repaint_) {
    // After a resize or a stop the terminal's contents and modes are anyone's guess.
    output_.Forget();
    repaint_ = false;
    modelShown_ = false;
    noticeShown_.clear();
  }
  if (LargeEnough()) {
    PresentModel(model);
  } else {
    PresentNotice();
  }
  output_.Flush();
}

void TerminalPresenter::Restore() {
  output_.Restore();
}

void TerminalPresenter::PresentModel(const ScreenModel& model) {
  const int top = std::max(0, (LINES - ScreenModel::kRows) / 2);
  const int left = (COLS - ScreenModel::kColumns) / 2;
  const int rows = std::min(LINES, ScreenModel::kRows);
  const bool whole = !modelShown_;
  if (whole) {
    output_.Clear();
  }
  const bool cursorOnScreen = model.CursorVisible() && model.CursorRow() <= rows;
  if (!cursorOnScreen) {
    output_.ShowCursor(false);  // hidden before anything moves it
  }
  for (int row = 1; row <= rows; ++row) {
    const ChangedSpan span = whole ? ChangedSpan{1, ScreenModel::kColumns} : model.Changes(row);
    for (int column = span.first; column <= span.last; ++column) {
      if (!whole && !model.Changed(row, column)) {
        continue;
      }
      const Cell& cell = model.At(row, column);
      Cell& shown =
          shown_[static_cast<std::size_t>((row - 1) * ScreenModel::kColumns + column - 1)];
      if (!whole && cell == shown) {
        continue;  // changed and changed back
      }
      shown = cell;
      const int y = top + row - 1;
      const int x = left + column - 1;
      if (y == LINES - 1 && x == COLS - 1 && !output_.CanWriteLastCell()) {
        continue;  // the terminal would scroll
      }
      output_.MoveTo(y, x);
      PutCell(cell);
    }
  }
  modelShown_ = true;
  if (model.CursorRow() <= rows) {
    output_.MoveTo(top + model.CursorRow() - 1, left + model.CursorColumn() - 1);
  }
  if (cursorOnScreen) {
    output_.ShowCursor(true);
  }
}

void TerminalPresenter::PutCell(const Cell& cell) {
  Pen pen;
  std::uint8_t glyph = cell.glyph;
  if (colours_ == Colours::kSixteen) {
    pen.foreground = SwapBlueAndRed(cell.foreground);
    pen.background = SwapBlueAndRed(cell.background);
  } else if (colours_ == Colours::kEight) {
    int foreground = cell.foreground & (kBrightBit - 1);
    if (foreground == cell.background && foreground == kBackgrounds - 1) {
      // Light grey on light grey cannot be told from its blank: the dim one is a blank on
      // black, the bright one black on light grey in bold.
      foreground = 0;
      if ((cell.foreground & kBrightBit) == 0) {
        glyph = ' ';
      }
    }
    pen.foreground = SwapBlueAndRed(foreground);
    pen.background = SwapBlueAndRed(cell.background);
    if ((cell.foreground & kBrightBit) != 0) {
      pen.attributes |= Pen::kBold;
    }
  } else {
    pen.attributes = MonochromeAttributes(cell.foreground);
  }
  if (!utf8_) {
    const chtype alternate = AlternateGlyph(glyph);
    pen.alternateSet = (alternate & A_ALTCHARSET) != 0;
    const char character = static_cast<char>(alternate & A_CHARTEXT);
    output_.Put(std::string_view(&character, 1), pen);
    return;
  }
  output_.Put(glyphs_[glyph], pen);
}

void TerminalPresenter::PresentNotice() {
  const std::string notice =
      tooLarge_ ? Notice(tooLargeColumns_, tooLargeRows_) : Notice(COLS, LINES);
  if (notice == noticeShown_) {
    return;  // on the terminal already
  }
  noticeShown_ = notice;
  modelShown_ = false;  // the notice covers the screen: the model comes back whole
  output_.ShowCursor(false);
  output_.Clear();
  const int row = (LINES - 1) / 2;
  PutText(row, notice);
  if (row + 1 < LINES) {
    PutText(row + 1, kNoticeExit);
  }
}

void TerminalPresenter::PutText(int y, const std::string& text) {
  const int length = std::min(static_cast<int>(text.size()), COLS);
  output_.MoveTo(y, std::max(0, (COLS - length) / 2));
  for (int at = 0; at < length; ++at) {
    output_.Put(std::string_view(&text[static_cast<std::size_t>(at)], 1), Pen{});
  }
}

}  // namespace console

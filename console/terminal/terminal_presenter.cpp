// Presenting the screen model: only the cells that the model records as changed since the last
// presentation go into stdscr (all of them after a repaint), and ncurses sends only what differs
// from the terminal. PC colours become curses colours (bits 0 and 2 swapped); the user's own
// palette and colours stay untouched (the margin keeps them). A terminal without colours shows
// the field editor's colours as attributes instead, so that the field being edited and its
// cursor cell can still be seen.
#include "console/terminal/terminal_presenter.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "console/cp437.h"

namespace console {

namespace {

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

// PC order is blue in bit 0 and red in bit 2; curses has them the other way round.
short CursesColour(int pc) {
  return static_cast<short>((pc & kBrightBit) | ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2));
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
attr_t MonochromeAttributes(int foreground) {
  switch (foreground) {
    case kFieldColour:
      return A_REVERSE;
    case kOverwriteCursorColour:
      return A_UNDERLINE;
    case kValueColour:
      return A_BOLD;
    default:
      return A_NORMAL;
  }
}

}  // namespace

TerminalPresenter::TerminalPresenter(bool utf8) : utf8_(utf8) {
  // Every refresh goes out whole: the screen is presented only where the program waits with no
  // key left, so ncurses need not look for typed keys (a poll per few rows) to cut it short.
  typeahead(-1);
  // Until the screen has once been left and taken up again, ncurses sends each cursor jump of a
  // refresh in a write of its own; done now, before anything is drawn, every later refresh
  // goes out in one write.
  endwin();
  doupdate();
  if (!has_colors() || start_color() == ERR) {
    return;
  }
  use_default_colors();  // pair 0, the margin, stays in the terminal's own colours
  // Each pair is made the first time a cell needs it (CellLook): a screen uses only a few of them.
  if (COLORS >= 16 && COLOR_PAIRS > kSixteenColourPairs) {
    colours_ = Colours::kSixteen;
  } else if (COLORS >= 8 && COLOR_PAIRS >= kEightColourPairs) {
    colours_ = Colours::kEight;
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
  if (repaint_) {
    werase(stdscr);
    clearok(curscr, TRUE);  // after a resize the terminal's own contents are anyone's guess
    repaint_ = false;
    modelShown_ = false;
  }
  if (LargeEnough()) {
    PresentModel(model);
  } else {
    PresentNotice();
  }
}

void TerminalPresenter::PresentModel(const ScreenModel& model) {
  const int top = std::max(0, (LINES - ScreenModel::kRows) / 2);
  const int left = (COLS - ScreenModel::kColumns) / 2;
  const int rows = std::min(LINES, ScreenModel::kRows);
  for (int row = 1; row <= rows; ++row) {
    const ChangedSpan span =
        modelShown_ ? model.Changes(row) : ChangedSpan{1, ScreenModel::kColumns};
    // Each run of changed cells goes into stdscr at once.
    for (int first = span.first; first <= span.last; ++first) {
      if (modelShown_ && !model.Changed(row, first)) {
        continue;
      }
      int last = first;
      while (last < span.last && (!modelShown_ || model.Changed(row, last + 1))) {
        ++last;
      }
      PutCells(top + row - 1, left + first - 1, model, row, first, last);
      first = last;
    }
  }
  modelShown_ = true;
  const bool cursorOnScreen = model.CursorVisible() && model.CursorRow() <= rows;
  wmove(stdscr, top + model.CursorRow() - 1, left + model.CursorColumn() - 1);
  if (!cursorOnScreen) {
    SetCursor(false);
  }
  wnoutrefresh(stdscr);
  doupdate();
  if (cursorOnScreen) {
    SetCursor(true);
  }
}

TerminalPresenter::Look TerminalPresenter::CellLook(const Cell& cell) {
  Look look{cell.glyph, A_NORMAL, 0};
  if (colours_ == Colours::kSixteen) {
    look.pair = static_cast<short>(1 + cell.foreground * kBackgrounds + cell.background);
    UsePair(look.pair, cell.foreground, cell.background);
  } else if (colours_ == Colours::kEight) {
    int foreground = cell.foreground & (kBrightBit - 1);
    if (foreground == cell.background && foreground == kBackgrounds - 1) {
      // No pair is left for light grey on light grey: the dim one is a blank on black,
      // the bright one black on light grey in bold.
      foreground = 0;
      if ((cell.foreground & kBrightBit) == 0) {
        look.glyph = ' ';
      }
    }
    look.pair = static_cast<short>(1 + foreground * kBackgrounds + cell.background);
    UsePair(look.pair, foreground, cell.background);
    if ((cell.foreground & kBrightBit) != 0) {
      look.attributes |= A_BOLD;
    }
  } else {
    look.attributes = MonochromeAttributes(cell.foreground);
  }
  return look;
}

void TerminalPresenter::UsePair(short pair, int foreground, int background) {
  if (!pairMade_[static_cast<std::size_t>(pair)]) {
    init_pair(pair, CursesColour(foreground), CursesColour(background));
    pairMade_[static_cast<std::size_t>(pair)] = true;
  }
}

void TerminalPresenter::PutCells(int y, int x, const ScreenModel& model, int row, int first,
                                 int last) {
  if (!utf8_) {
    for (int column = first; column <= last; ++column) {
      const Look look = CellLook(model.At(row, column));
      mvwaddch(stdscr, y, x + column - first,
               AlternateGlyph(look.glyph) | look.attributes | COLOR_PAIR(look.pair));
    }
    return;
  }
  // Neighbouring cells are mostly alike (blanks on one background): each new kind of cell is
  // made once, and the run goes in with one call.
  std::array<cchar_t, ScreenModel::kColumns> run{};
  Cell previous{};
  bool havePrevious = false;
  cchar_t character{};
  for (int column = first; column <= last; ++column) {
    const Cell& cell = model.At(row, column);
    if (!havePrevious || !(cell == previous)) {
      const Look look = CellLook(cell);
      const char32_t unicode = Cp437ToUnicode(look.glyph);
      const wchar_t text[2] = {static_cast<wchar_t>(unicode == 0 ? U' ' : unicode), L'\0'};
      setcchar(&character, text, look.attributes, look.pair, nullptr);
      previous = cell;
      havePrevious = true;
    }
    run[static_cast<std::size_t>(column - first)] = character;
  }
  mvwadd_wchnstr(stdscr, y, x, run.data(), last - first + 1);
}

void TerminalPresenter::PresentNotice() {
  const std::string notice =
      tooLarge_ ? Notice(tooLargeColumns_, tooLargeRows_) : Notice(COLS, LINES);
  const int length = static_cast<int>(notice.size());
  const int row = (LINES - 1) / 2;
  werase(stdscr);
  mvwaddnstr(stdscr, row, std::max(0, (COLS - length) / 2), notice.c_str(), COLS);
  if (row + 1 < LINES) {
    const int exitLength = static_cast<int>(sizeof kNoticeExit - 1);
    mvwaddnstr(stdscr, row + 1, std::max(0, (COLS - exitLength) / 2), kNoticeExit, COLS);
  }
  modelShown_ = false;  // the notice covers the screen: the model comes back whole
  SetCursor(false);
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalPresenter::SetCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (cursorShown_ != wanted) {
    curs_set(wanted);
    cursorShown_ = wanted;
  }
}

}  // namespace console

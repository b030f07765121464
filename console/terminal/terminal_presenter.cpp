// Presenting the screen model: of the cells that the model records as changed since the last
// presentation, those that differ from what the terminal shows are sent (all of them after a
// repaint), in one write, with as few bytes as the description allows: a repaint clears once,
// in the screen's background where the terminal erases in colour and the screen fills the
// window, blanks the clear made are left alone, runs of blanks are erased where that is
// shorter, and a short gap between cells is written over where that is shorter than a move.
// PC colours become ANSI colours (bits 0 and 2 swapped); the user's own palette and colours
// stay untouched (the margin keeps them). A terminal without colours, or NO_COLOR, shows each
// cell's emphasis (reverse, underline, bold) in place of its colours.
#include "console/terminal/terminal_presenter.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/cp437.h"

namespace console {

namespace {

constexpr int kGlyphs = 256;
constexpr int kBackgrounds = 8;
constexpr int kBrightBit = 8;
constexpr int kEightColours = 8;
constexpr int kSixteenColours = 16;
// A gap of at most this many cells between two cells sent may be written over instead of
// moved across.
constexpr int kLongestGap = 4;
// What the move past an erased run costs at the least, weighed against writing its blanks.
constexpr std::size_t kMoveAfterErase = 3;

// The VT100 line-drawing letter standing for a code page 437 byte (single and double lines
// alike as single lines, the shades as the checkerboard), or 0 when it is no line.
char LineLetter(std::uint8_t byte) {
  switch (byte) {
    case 0xB0:
    case 0xB1:
    case 0xB2:
      return 'a';
    case 0xC4:
    case 0xCD:
      return 'q';
    case 0xB3:
    case 0xBA:
      return 'x';
    case 0xDA:
    case 0xC9:
    case 0xD5:
    case 0xD6:
      return 'l';
    case 0xBF:
    case 0xBB:
    case 0xB7:
    case 0xB8:
      return 'k';
    case 0xC0:
    case 0xC8:
    case 0xD3:
    case 0xD4:
      return 'm';
    case 0xD9:
    case 0xBC:
    case 0xBD:
    case 0xBE:
      return 'j';
    case 0xC3:
    case 0xCC:
    case 0xC6:
    case 0xC7:
      return 't';
    case 0xB4:
    case 0xB9:
    case 0xB5:
    case 0xB6:
      return 'u';
    case 0xC2:
    case 0xCB:
    case 0xD1:
    case 0xD2:
      return 'w';
    case 0xC1:
    case 0xCA:
    case 0xCF:
    case 0xD0:
      return 'v';
    case 0xC5:
    case 0xCE:
    case 0xD7:
    case 0xD8:
      return 'n';
    default:
      return 0;
  }
}

// The ASCII character drawn for a line-drawing letter where the terminal has no line drawing.
char AsciiLine(char letter) {
  switch (letter) {
    case 'q':
      return '-';
    case 'x':
      return '|';
    case 'a':
      return '#';
    default:
      return '+';
  }
}

// The byte the terminal's alternate set draws for each VT100 letter (acsc's pairs), 0 where
// it names none.
std::array<char, 128> AlternateBytes() {
  std::array<char, 128> bytes{};
  const std::string pairs = CapabilityBytes("acsc");
  for (std::size_t at = 0; at + 1 < pairs.size(); at += 2) {
    const auto letter = static_cast<unsigned char>(pairs[at]);
    if (letter < bytes.size() && pairs[at + 1] != '\0') {
      bytes[letter] = pairs[at + 1];
    }
  }
  return bytes;
}

bool NoColourAsked() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

std::uint8_t Attributes(Emphasis emphasis) {
  switch (emphasis) {
    case Emphasis::kReverse:
      return Pen::kReverse;
    case Emphasis::kUnderline:
      return Pen::kUnderline;
    case Emphasis::kBold:
      return Pen::kBold;
    case Emphasis::kNone:
      break;
  }
  return 0;
}

// A cell's place in the tables kept by colour (background * 16 + foreground), the bits a
// colour cannot have left out.
std::size_t ColourIndex(const Cell& cell) {
  return static_cast<std::size_t>((cell.background & (kBackgrounds - 1)) * kSixteenColours +
                                  (cell.foreground & (kSixteenColours - 1)));
}

}  // namespace

TerminalPresenter::TerminalPresenter(bool utf8, Notices notices) : notices_(std::move(notices)) {
  const std::array<char, 128> alternate = AlternateBytes();
  const bool lineDrawing = output_.CanDrawLines();
  for (int glyph = 0; glyph < kGlyphs; ++glyph) {
    const auto byte = static_cast<std::uint8_t>(glyph);
    Glyph& made = glyphs_[static_cast<std::size_t>(glyph)];
    const auto keep = [&made](std::string_view bytes) {
      made.length = static_cast<std::uint8_t>(std::min(bytes.size(), made.bytes.size()));
      std::copy_n(bytes.begin(), made.length, made.bytes.begin());
    };
    if (byte == 0) {
      keep(" ");
    } else if (utf8) {
      const char character = static_cast<char>(byte);
      keep(Cp437ToUtf8(std::string_view(&character, 1)));
    } else if (const char letter = LineLetter(byte); letter != 0) {
      const char drawn = lineDrawing ? alternate[static_cast<std::size_t>(letter)] : '\0';
      made.alternateSet = drawn != '\0';
      const char shown = made.alternateSet ? drawn : AsciiLine(letter);
      keep(std::string_view(&shown, 1));
    } else if (constexpr std::uint8_t kFirstAscii = 32, kLastAscii = 126;
               byte >= kFirstAscii && byte <= kLastAscii) {
      const char shown = static_cast<char>(byte);
      keep(std::string_view(&shown, 1));
    } else {
      keep("?");
    }
  }
  const int colours = CapabilityNumber("colors");
  if (!NoColourAsked() && output_.CanSetColours()) {
    if (colours >= kSixteenColours) {
      colours_ = Colours::kSixteen;
    } else if (colours >= kEightColours) {
      colours_ = Colours::kEight;
    }
  }
  for (int background = 0; background < kBackgrounds; ++background) {
    for (int foreground = 0; foreground < kSixteenColours; ++foreground) {
      colourLooks_[static_cast<std::size_t>(background * kSixteenColours + foreground)] =
          ColourLookOf(foreground, background);
    }
  }
}

void TerminalPresenter::Resized(int rows, int columns) {
  repaint_ = true;
  rows_ = rows;
  columns_ = columns;
}

bool TerminalPresenter::LargeEnough() const {
  return columns_ >= ScreenModel::kColumns && rows_ >= notices_.rowsNeeded;
}

void TerminalPresenter::Present(const ScreenModel& model) {
  output_.SetSize(rows_, columns_);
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

TerminalPresenter::ColourLook TerminalPresenter::ColourLookOf(int foreground,
                                                              int background) const {
  ColourLook look;
  if (colours_ == Colours::kSixteen) {
    look.pen.foreground = SwapBlueAndRed(foreground);
    look.pen.background = SwapBlueAndRed(background);
  } else if (colours_ == Colours::kEight) {
    int dim = foreground & (kBrightBit - 1);
    if (dim == background && dim == kBackgrounds - 1) {
      // Light grey on light grey cannot be told from its blank: the dim one is a blank, the
      // bright one black on light grey in bold.
      dim = 0;
      look.blank = (foreground & kBrightBit) == 0;
    }
    look.pen.foreground = SwapBlueAndRed(dim);
    look.pen.background = SwapBlueAndRed(background);
    if ((foreground & kBrightBit) != 0) {
      look.pen.attributes |= Pen::kBold;
    }
  }
  return look;
}

TerminalPresenter::Look TerminalPresenter::LookOf(const Cell& cell) const {
  const ColourLook& colour = colourLooks_[ColourIndex(cell)];
  Pen pen = colour.pen;
  if (colours_ == Colours::kNone) {
    pen.attributes = Attributes(cell.emphasis);
  }
  const Glyph& drawn = glyphs_[colour.blank ? ' ' : cell.glyph];
  pen.alternateSet = drawn.alternateSet;
  return {pen, drawn.View()};
}

bool TerminalPresenter::Blank(const Look& look) {
  return look.bytes == " " && !look.pen.alternateSet &&
         (look.pen.attributes & (Pen::kReverse | Pen::kUnderline)) == 0;
}

Pen TerminalPresenter::MostBlanks(const ScreenModel& model, int rows) const {
  std::array<int, kBackgrounds * kSixteenColours> counts{};
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= ScreenModel::kColumns; ++column) {
      const Cell& cell = model.At(row, column);
      if (Blank(LookOf(cell))) {
        ++counts[ColourIndex(cell)];
      }
    }
  }
  const auto most = std::max_element(counts.begin(), counts.end()) - counts.begin();
  Cell blank;
  blank.background = static_cast<std::uint8_t>(most / kSixteenColours);
  blank.foreground = static_cast<std::uint8_t>(most % kSixteenColours);
  return LookOf(blank).pen;
}

void TerminalPresenter::PresentModel(const ScreenModel& model) {
  const int top = std::max(0, (rows_ - ScreenModel::kRows) / 2);
  const int left = (columns_ - ScreenModel::kColumns) / 2;
  const int rows = std::min(rows_, ScreenModel::kRows);
  const bool whole = !modelShown_;
  const bool cursorOnScreen = model.CursorVisible() && model.CursorRow() <= rows;
  if (!cursorOnScreen) {
    output_.ShowCursor(false);  // hidden before anything moves it
  }
  // After a clear, the cells it made need nothing more: blanks in its pen. Where the
  // description has no way to clear, every cell goes out.
  std::optional<Pen> cleared;
  if (whole) {
    Pen pen;
    if (output_.ErasesInColour() && columns_ == ScreenModel::kColumns && rows_ == rows &&
        colours_ != Colours::kNone) {
      // The screen fills the window: cleared in the look most of its blanks have.
      pen = MostBlanks(model, rows);
    }
    if (output_.Clear(pen)) {
      cleared = pen;
    }
  }
  std::array<bool, ScreenModel::kColumns> wanted{};
  for (int row = 1; row <= rows; ++row) {
    const ChangedSpan span = whole ? ChangedSpan{1, ScreenModel::kColumns} : model.Changes(row);
    if (span.Empty()) {
      continue;
    }
    bool any = false;
    for (int column = span.first; column <= span.last; ++column) {
      bool& wants = wanted[static_cast<std::size_t>(column - 1)];
      wants = false;
      if (!whole && !model.Changed(row, column)) {
        continue;
      }
      const Cell& cell = model.At(row, column);
      Cell& shown =
          shown_[static_cast<std::size_t>((row - 1) * ScreenModel::kColumns + column - 1)];
      if (whole) {
        shown = cell;
        const Look look = LookOf(cell);
        wants = !(cleared && Blank(look) && look.pen == *cleared);
      } else {
        wants = !(cell == shown);  // else changed and changed back
        shown = cell;
      }
      any = any || wants;
    }
    if (any) {
      std::fill(wanted.begin(), wanted.begin() + (span.first - 1), false);
      std::fill(wanted.begin() + span.last, wanted.end(), false);
      PresentRow(model, row, top + row - 1, left, wanted);
    }
  }
  modelShown_ = true;
  const int cursorRow = model.CursorVisible() ? model.CursorRow() : model.RestRow();
  const int cursorColumn = model.CursorVisible() ? model.CursorColumn() : model.RestColumn();
  if (cursorRow <= rows) {
    output_.MoveTo(top + cursorRow - 1, left + cursorColumn - 1);
  }
  if (cursorOnScreen) {
    output_.ShowCursor(true);
  }
}

void TerminalPresenter::PresentRow(const ScreenModel& model, int row, int y, int left,
                                   const std::array<bool, ScreenModel::kColumns>& wanted) {
  int after = 0;  // the column after the last cell put on this row, while the cursor is there
  Pen lastPen;
  for (int column = 1; column <= ScreenModel::kColumns; ++column) {
    if (!wanted[static_cast<std::size_t>(column - 1)]) {
      continue;
    }
    const int x = left + column - 1;
    if (y == rows_ - 1 && x == columns_ - 1 && !output_.CanWriteLastCell()) {
      continue;  // the terminal would scroll
    }
    const Look look = LookOf(model.At(row, column));
    if (Blank(look) && (output_.ErasesInColour() || look.pen.background == Pen::kOwnColour)) {
      // A run of blanks alike: erased at once where that is shorter than writing them.
      int end = column;
      while (end < ScreenModel::kColumns && wanted[static_cast<std::size_t>(end)]) {
        const Look next = LookOf(model.At(row, end + 1));
        if (!Blank(next) || !(next.pen == look.pen)) {
          break;
        }
        ++end;
      }
      const auto run = static_cast<std::size_t>(end - column + 1);
      const bool toEdge = left + end == columns_;
      if (toEdge && output_.CanEraseLine() && output_.EraseLineLength() < run) {
        output_.MoveTo(y, x);
        output_.EraseLine(look.pen);
        column = end;
        after = 0;
        continue;
      }
      if (output_.CanEraseCells() &&
          output_.EraseCellsLength(static_cast<int>(run)) + kMoveAfterErase < run) {
        output_.MoveTo(y, x);
        output_.EraseCells(static_cast<int>(run), look.pen);
        column = end;
        after = 0;
        continue;
      }
    }
    // A short gap since the last cell put, in that cell's pen, is written over when that is
    // shorter than moving across it.
    if (after > 0 && column > after && column - after <= kLongestGap) {
      std::size_t gapBytes = 0;
      bool alike = true;
      for (int gap = after; gap < column && alike; ++gap) {
        const Look between = LookOf(model.At(row, gap));
        alike = between.pen == lastPen;
        gapBytes += between.bytes.size();
      }
      if (alike && gapBytes < output_.MoveLength(y, x)) {
        for (int gap = after; gap < column; ++gap) {
          output_.Put(LookOf(model.At(row, gap)).bytes, lastPen);
        }
      }
    }
    output_.MoveTo(y, x);
    output_.Put(look.bytes, look.pen);
    lastPen = look.pen;
    after = column + 1;
  }
}

std::string TerminalPresenter::NoticeText() const {
  const std::string size = std::to_string(columns_) + "x" + std::to_string(rows_);
  std::string chosen;
  for (const std::string& notice : notices_.tooSmall) {
    chosen = notice;
    if (const std::size_t at = chosen.find(kNoticeSize); at != std::string::npos) {
      chosen.replace(at, std::string_view(kNoticeSize).size(), size);
    }
    if (static_cast<int>(chosen.size()) <= columns_) {
      break;
    }
  }
  return chosen.empty() ? size : chosen;
}

void TerminalPresenter::PresentNotice() {
  const std::string notice = NoticeText();
  if (notice == noticeShown_) {
    return;  // on the terminal already
  }
  noticeShown_ = notice;
  modelShown_ = false;  // the notice covers the screen: the model comes back whole
  output_.ShowCursor(false);
  output_.Clear(Pen{});
  if (rows_ <= 0 || columns_ <= 0) {
    return;
  }
  const int row = (rows_ - 1) / 2;
  PutText(row, notice);
  if (row + 1 < rows_) {
    PutText(row + 1, notices_.wayOut);
  }
}

void TerminalPresenter::PutText(int y, const std::string& text) {
  const int length = std::min(static_cast<int>(text.size()), columns_);
  output_.MoveTo(y, std::max(0, (columns_ - length) / 2));
  for (int at = 0; at < length; ++at) {
    output_.Put(std::string_view(&text[static_cast<std::size_t>(at)], 1), Pen{});
  }
}

}  // namespace console

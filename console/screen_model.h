// The in-memory 80x25 text screen: per cell a code page 437 byte, a foreground 0-15, a
// background 0-7 and an emphasis; the cursor (row 1-25, column 1-80, shown or hidden) and the
// current colours. Positions count from 1. Nothing written to it can reach outside its cells. It
// also keeps a record of the cells that changed since the record was last cleared (each cell, and
// per row the span from the first changed column to the last), so that presenting it can pass over
// the rest.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace console {

// How a cell stands out where colours cannot be shown: chosen by whoever writes the cell,
// together with its colours, and shown by a device without colours in their place.
enum class Emphasis : std::uint8_t { kNone, kReverse, kUnderline, kBold };

struct Cell {
  std::uint8_t glyph = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  Emphasis emphasis = Emphasis::kNone;
  bool operator==(const Cell&) const = default;
};

// The columns first to last (1-80) of a row in which cells changed; none when first > last.
struct ChangedSpan {
  int first = 1;
  int last = 0;
  bool Empty() const { return first > last; }
  bool operator==(const ChangedSpan&) const = default;
};

class ScreenModel {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  // A blank screen in 7 on 0, cursor hidden at row 1, column 1, current colours 7 on 0; every
  // cell counts as changed.
  ScreenModel();

  // The cell at (row, column); both must be on the screen.
  const Cell& At(int row, int column) const;
  // The 80 bytes of a row (1-25).
  std::string RowText(int row) const;

  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  bool CursorVisible() const { return cursorVisible_; }
  // Where a hidden cursor rests on a real terminal, for the screen readers and braille displays
  // that follow it: the place of the last move that hid the cursor (the field editor puts it on
  // its cursor cell), (1, 1) until then. No cell depends on it.
  int RestRow() const { return restRow_; }
  int RestColumn() const { return restColumn_; }
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  Emphasis CurrentEmphasis() const { return emphasis_; }

  // Back to the start state.
  void Reset() { *this = ScreenModel(); }
  // Cursor to (row, column), each clamped to the screen.
  void MoveTo(int row, int column);
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
  // The hidden cursor's resting place: the cursor's place now.
  void RestHere() {
    restRow_ = cursorRow_;
    restColumn_ = cursorColumn_;
  }
  // Foreground 0-15 (low four bits kept), background (low three bits kept) and the emphasis
  // of the cells written from now on.
  void SetColours(int foreground, int background, Emphasis emphasis = Emphasis::kNone);
  // All cells blank in the current colours and emphasis, cursor to (1, 1).
  void Clear();
  // Stores byte as a glyph at the cursor in the current colours and emphasis and advances; past
  // column 80 it continues on the next row, and past row 25 the screen scrolls up one row. After
  // column 80 the cursor stays there until the next glyph, so a NewLine then moves down only once.
  void PutGlyph(std::uint8_t byte);
  // Column 1 of the next row, scrolling up one row from row 25.
  void NewLine();
  // Acts on byte if it is one of the control bytes 9-13, 28-31 and returns true; the bell
  // (7) is taken as a control too but leaves the screen as it is. False for any other byte.
  bool ActOnControl(std::uint8_t byte);

  // The span of row (1-25) whose cells changed (glyph, colours or emphasis) since ClearChanges, or
  // since the model was made or reset. Writing a cell as it already was is no change.
  ChangedSpan Changes(int row) const;
  // Whether the cell at (row, column) is one of those changes; cells inside a span may not be.
  bool Changed(int row, int column) const;
  // Forgets the changes recorded so far, once what they describe has been presented.
  void ClearChanges();

 private:
  void Store(int row, int column, const Cell& cell);
  // A cell holding byte in the current colours and emphasis.
  Cell Written(std::uint8_t byte) const;
  // Widens row's span of changes to take in columns first to last.
  void NoteChanged(int row, int first, int last);
  void MarkAllChanged();
  void ScrollUp();

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = false;
  int restRow_ = 1;
  int restColumn_ = 1;
  int foreground_ = 7;
  int background_ = 0;
  Emphasis emphasis_ = Emphasis::kNone;
  // Set after a glyph went into column 80: the cursor stays there until the next glyph, which
  // goes to the next row, so a write that ends on column 80 ends its line only once.
  bool wrapPending_ = false;
  std::array<ChangedSpan, kRows> changes_{};
  std::array<std::array<bool, kColumns>, kRows> changed_{};
};

}  // namespace console

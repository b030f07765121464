// The in-memory 80x25 text screen that every console write lands in. Rows and columns count
// from 1; cells hold code page 437 bytes with a foreground 0-15, a background 0-7 and an
// emphasis. Every
// operation keeps the cursor on the screen, so no input can write outside the cells.
#include "console/screen_model.h"

#include <algorithm>
#include <cassert>

namespace console {

namespace {

constexpr int kTabWidth = 8;
constexpr std::uint8_t kBlank = ' ';
constexpr std::uint8_t kBell = 7;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kHome = 11;
constexpr std::uint8_t kClear = 12;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kCursorRight = 28;
constexpr std::uint8_t kCursorLeft = 29;
constexpr std::uint8_t kCursorUp = 30;
constexpr std::uint8_t kCursorDown = 31;

}  // namespace

ScreenModel::ScreenModel() {
  MarkAllChanged();
}

const Cell& ScreenModel::At(int row, int column) const {
  assert(row >= 1 && row <= kRows && column >= 1 && column <= kColumns);
  return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

std::string ScreenModel::RowText(int row) const {
  assert(row >= 1 && row <= kRows);
  std::string text;
  text.reserve(kColumns);
  for (const Cell& cell : cells_[static_cast<std::size_t>(row - 1)]) {
    text.push_back(static_cast<char>(cell.glyph));
  }
  return text;
}

void ScreenModel::MoveTo(int row, int column) {
  cursorRow_ = std::clamp(row, 1, kRows);
  cursorColumn_ = std::clamp(column, 1, kColumns);
  wrapPending_ = false;
}

void ScreenModel::SetColours(int foreground, int background, Emphasis emphasis) {
  foreground_ = foreground & 0x0F;
  background_ = background & 0x07;
  emphasis_ = emphasis;
}

void ScreenModel::Clear() {
  const Cell blank = Written(kBlank);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      Store(row, column, blank);
    }
  }
  MoveTo(1, 1);
}

void ScreenModel::PutGlyph(std::uint8_t byte) {
  if (wrapPending_) {
    NewLine();
  }
  Store(cursorRow_, cursorColumn_, Written(byte));
  if (cursorColumn_ < kColumns) {
    ++cursorColumn_;
  } else {
    wrapPending_ = true;
  }
}

void ScreenModel::NewLine() {
  wrapPending_ = false;
  cursorColumn_ = 1;
  if (cursorRow_ < kRows) {
    ++cursorRow_;
  } else {
    ScrollUp();
  }
}

bool ScreenModel::ActOnControl(std::uint8_t byte) {
  switch (byte) {
    case kBell:
      return true;
    case kTab: {
      // The next stop strictly right of the cursor: columns 9, 17, ..., 73; past the last stop
      // the tab ends the line.
      const int stop = ((cursorColumn_ - 1) / kTabWidth + 1) * kTabWidth + 1;
      if (stop > kColumns) {
        NewLine();
      } else {
        MoveTo(cursorRow_, stop);
      }
      return true;
    }
    case kLineFeed:
    case kCarriageReturn:
      NewLine();
      return true;
    case kHome:
      MoveTo(1, 1);
      return true;
    case kClear:
      Clear();
      return true;
    case kCursorRight:
      // Right from column 80 goes on to the next row; the bottom-right cell is the last stop.
      if (cursorColumn_ < kColumns) {
        MoveTo(cursorRow_, cursorColumn_ + 1);
      } else if (cursorRow_ < kRows) {
        MoveTo(cursorRow_ + 1, 1);
      } else {
        MoveTo(cursorRow_, cursorColumn_);
      }
      return true;
    case kCursorLeft:
      if (cursorColumn_ > 1) {
        MoveTo(cursorRow_, cursorColumn_ - 1);
      } else if (cursorRow_ > 1) {
        MoveTo(cursorRow_ - 1, kColumns);
      } else {
        MoveTo(1, 1);
      }
      return true;
    case kCursorUp:
      MoveTo(cursorRow_ - 1, cursorColumn_);
      return true;
    case kCursorDown:
      MoveTo(cursorRow_ + 1, cursorColumn_);
      return true;
    default:
      return false;
  }
}

ChangedSpan ScreenModel::Changes(int row) const {
  assert(row >= 1 && row <= kRows);
  return changes_[static_cast<std::size_t>(row - 1)];
}

bool ScreenModel::Changed(int row, int column) const {
  assert(row >= 1 && row <= kRows && column >= 1 && column <= kColumns);
  return changed_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void ScreenModel::ClearChanges() {
  for (std::size_t row = 0; row < kRows; ++row) {
    const ChangedSpan span = changes_[row];
    for (int column = span.first; column <= span.last; ++column) {
      changed_[row][static_cast<std::size_t>(column - 1)] = false;
    }
  }
  changes_.fill(ChangedSpan{});
}

void ScreenModel::MarkAllChanged() {
  changes_.fill(ChangedSpan{1, kColumns});
  for (auto& row : changed_) {
    row.fill(true);
  }
}

// Every cell is written here, so that the record of changes misses none.
void ScreenModel::Store(int row, int column, const Cell& cell) {
  Cell& stored = cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  if (stored == cell) {
    return;
  }
  stored = cell;
  changed_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = true;
  NoteChanged(row, column, column);
}

Cell ScreenModel::Written(std::uint8_t byte) const {
  return Cell{byte, static_cast<std::uint8_t>(foreground_), static_cast<std::uint8_t>(background_),
              emphasis_};
}

void ScreenModel::NoteChanged(int row, int first, int last) {
  ChangedSpan& span = changes_[static_cast<std::size_t>(row - 1)];
  if (span.Empty()) {
    span = ChangedSpan{first, last};
  } else {
    span.first = std::min(span.first, first);
    span.last = std::max(span.last, last);
  }
}

void ScreenModel::ScrollUp() {
  for (int row = 1; row < kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      Store(row, column, At(row + 1, column));
    }
  }
  // The row that comes in at the bottom is blank in the current colours, as a clear would be.
  const Cell blank = Written(kBlank);
  for (int column = 1; column <= kColumns; ++column) {
    Store(kRows, column, blank);
  }
}

}  // namespace console

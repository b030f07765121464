// EditField: one call edits one field, from its first draw to its final display. The field's
// cells are counted from 1 within the field, screen rows and columns from 1; texts are code
// page 437 bytes, and an empty cell holds the filler (177, the medium shade).
#include "field_editor/field_editor.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar_math/ascii.h"
#include "console/console.h"
#include "console/keys.h"
#include "field_editor/field_looks.h"
#include "field_editor/numeric_text.h"

namespace field_editor {

namespace {

constexpr char kFiller = static_cast<char>(177);
constexpr char kBlank = ' ';
constexpr Look kInsertCursorLook = kValueLook;
constexpr Look kFinishedLook = kValueLook;
constexpr std::int16_t kEchoRow = 20;
constexpr std::int16_t kEchoColumn = 50;
constexpr const char* kErrorTone = "o0l16c";
constexpr const char* kKeyPause = "o0l64n0";
constexpr const char* kNumericCharacters = "+-0123456789.";

// Every scan code from F1's on that the editor does not act on ends the field.
constexpr std::uint8_t kFirstExitScan = console::kF1Scan;

// The state of one call; nothing of it outlives the call.
struct Field {
  std::int16_t row = 1;
  std::int16_t column = 1;
  std::int16_t length = 1;
  FieldKind kind = 1;
  std::string copy;         // the working copy, one byte per cell (one short after a "+")
  std::int16_t cursor = 1;  // the cell under the cursor
  bool insert = false;
};

bool IsNumeric(const Field& field) {
  return field.kind <= kInteger;
}
bool IsDecimal(const Field& field) {
  return field.kind < kInteger;
}

Look CursorLook(const Field& field) {
  return field.insert ? kInsertCursorLook : kOverwriteCursorLook;
}

void ErrorTone() {
  console::PlayNotes(kErrorTone);
}

std::string WithoutLeadingBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(kBlank);
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Decimals after the point, up to the field's width, that are empty become "0".
void CompleteDecimals(Field& field) {
  const std::size_t point = field.copy.find('.');
  if (point == std::string::npos) {
    return;
  }
  const auto decimals = static_cast<std::size_t>(-static_cast<int>(field.kind));
  const std::size_t last = std::min(
      {point + decimals, static_cast<std::size_t>(field.length) - 1, field.copy.size() - 1});
  for (std::size_t place = point + 1; place <= last; ++place) {
    if (field.copy[place] == kFiller) {
      field.copy[place] = '0';
    }
  }
}

// The cells are written as glyphs: a typed control byte shows as what it is and never moves
// the cursor or clears the screen, which no later redraw of the fixed lines would repair.
void Redraw(const Field& field) {
  console::MoveCursor(field.row, field.column, false);
  UseLook(kFieldLook);
  console::PrintGlyphs(field.copy);
  console::MoveCursor(field.row, static_cast<std::int16_t>(field.column + field.cursor - 1), false);
  UseLook(CursorLook(field));
  const auto cell = static_cast<std::size_t>(field.cursor - 1);
  // A copy one short after a "+" has nothing at its last cell, which keeps what it showed.
  console::PrintGlyphs(cell < field.copy.size() ? field.copy.substr(cell, 1) : std::string());
}

// Puts the cursor back inside the field, gives the copy exactly one byte per cell and, in a
// numeric field, drops a leading "+", completes the decimals and keeps the cursor on or before
// the first empty cell; then draws the field.
void Refresh(Field& field) {
  if (field.cursor < 1) {
    ErrorTone();
    field.cursor = 1;
  }
  if (field.cursor > field.length) {
    ErrorTone();
    field.cursor = field.length;
  }
  const auto length = static_cast<std::size_t>(field.length);
  field.copy = (WithoutLeadingBlanks(field.copy) + std::string(length, kFiller)).substr(0, length);
  if (IsNumeric(field)) {
    if (field.copy.front() == '+') {
      field.copy.erase(0, 1);
    }
    if (IsDecimal(field)) {
      CompleteDecimals(field);
    }
    const std::size_t filler = field.copy.find(kFiller);
    if (filler != std::string::npos && static_cast<int>(filler) + 1 < field.cursor) {
      ErrorTone();
      field.cursor = static_cast<std::int16_t>(filler + 1);
    }
  }
  Redraw(field);
}

// Stores character at the cursor, over the cell in overwrite mode, before it in insert mode.
// A cell past the end of a copy left one short counts as a filler, so nothing is read or
// written beyond the copy.
void Store(Field& field, char character) {
  const auto cell = static_cast<std::size_t>(field.cursor - 1);
  if (field.insert) {
    if (field.copy.size() < cell) {
      field.copy.resize(cell, kFiller);
    }
    field.copy.insert(cell, 1, character);
  } else {
    if (field.copy.size() <= cell) {
      field.copy.resize(cell + 1, kFiller);
    }
    field.copy[cell] = character;
  }
}

// Removes the character under the cursor; the rest moves one cell left. Past the end of a
// short copy the cell counts as a filler, and removing it leaves the copy as it is.
void DeleteAtCursor(Field& field) {
  const auto cell = static_cast<std::size_t>(field.cursor - 1);
  if (cell < field.copy.size()) {
    field.copy.erase(cell, 1);
  }
}

void TypeIntoText(Field& field, char character) {
  if (field.kind == kUpperCaseText) {
    character = calendar_math::AsciiCapital(character);
  }
  Store(field, character);
  ++field.cursor;
  Refresh(field);
}

void TypeIntoNumber(Field& field, char character) {
  if (std::string_view(kNumericCharacters).find(character) == std::string_view::npos) {
    ErrorTone();
    return;  // dropped, and the field is not redrawn
  }
  if (character == '.') {
    if (field.cursor == field.length || field.kind == kInteger) {
      ErrorTone();
      Refresh(field);
      return;
    }
    const std::size_t oldPoint = field.copy.find('.');
    if (oldPoint != std::string::npos) {
      field.copy.erase(oldPoint, 1);
    }
  } else if (character == '+' || character == '-') {
    if (!field.copy.empty() && (field.copy.front() == '+' || field.copy.front() == '-')) {
      field.copy.front() = character;
    } else {
      field.copy.insert(field.copy.begin(), character);
    }
    field.cursor = 2;
    Refresh(field);
    return;
  }
  Store(field, character);
  ++field.cursor;
  Refresh(field);
}

// The key as PollKey reports it, waiting without spinning while none is there.
std::string NextKey() {
  for (;;) {
    std::string key = console::PollKey();
    if (!key.empty()) {
      return key;
    }
    console::WaitForKey();
  }
}

// The character whose code is the scan code, as its glyph, then the scan code from the next
// 14-column zone, as the zone form of PrintText writes it.
void EchoScanCode(std::uint8_t scan) {
  console::MoveCursor(kEchoRow, kEchoColumn);
  console::PrintGlyphs(std::string(1, static_cast<char>(scan)));
  console::MoveCursor(kEchoRow, static_cast<std::int16_t>(kEchoColumn + 1));
  console::PrintText("", scan);
}

// Hands back the text (unless key holds Esc) and shows the finished field in light red with
// the hardware cursor on.
void Finish(Field& field, std::string& text, const ExitKey& key) {
  if (key != kEscapeKey) {
    std::replace(field.copy.begin(), field.copy.end(), kFiller, kBlank);
    text = field.copy;
  }
  UseLook(kFinishedLook);
  console::MoveCursor(field.row, field.column, true);
  if (IsNumeric(field)) {
    console::PrintFormatted(NumberTemplate(field.length, field.kind), ReadNumber(field.copy));
  } else {
    // A text field shows its copy in exactly its cells. The copy goes out as glyphs, not
    // through the text template, where a typed control byte would act on the screen.
    std::string cells = field.copy;
    cells.resize(static_cast<std::size_t>(field.length), kBlank);
    console::PrintGlyphs(cells);
  }
}

// Acts on an extended key; returns true when it ends editing, with key set.
bool ActOnExtendedKey(Field& field, std::uint8_t scan, ExitKey& key) {
  switch (scan) {
    case console::kRightScan:
      ++field.cursor;
      Refresh(field);
      return false;
    case console::kLeftScan:
      --field.cursor;
      Refresh(field);
      return false;
    case console::kInsertScan:
      field.insert = !field.insert;
      Refresh(field);
      return false;
    case console::kDeleteScan:
      DeleteAtCursor(field);
      Refresh(field);
      return false;
    case console::kPageUpScan:
      key = kPageUpKey;
      return true;
    case console::kPageDownScan:
      key = kPageDownKey;
      return true;
    case console::kEndScan:
      key = kEndKey;
      return true;
    case console::kHomeScan:
      key = kHomeKey;
      return true;
    case console::kUpScan:
      key = kUpKey;
      return true;
    case console::kDownScan:
      key = kDownKey;
      return true;
    case console::kShiftTabScan:
      key = kShiftTabKey;
      return true;
    default:
      break;
  }
  if (scan >= kFirstExitScan) {
    key = static_cast<ExitKey>(scan - kScanToExitKey);
    return true;
  }
  EchoScanCode(scan);
  return false;
}

// Acts on a character key; returns true when it ends editing, with key set (Enter leaves it).
bool ActOnCharacterKey(Field& field, char character, ExitKey& key) {
  switch (character) {
    case console::kTab:
      key = kTabKey;
      return true;
    case console::kEsc:
      key = kEscapeKey;
      return true;
    case console::kEnter:
      return true;
    case console::kBackspace:
      if (field.cursor > 1) {
        --field.cursor;
      }
      DeleteAtCursor(field);
      Refresh(field);
      return false;
    default:
      if (IsNumeric(field)) {
        TypeIntoNumber(field, character);
      } else {
        TypeIntoText(field, character);
      }
      return false;
  }
}

}  // namespace

void EditField(std::int16_t row, std::int16_t column, std::int16_t length, FieldKind kind,
               std::string& text, ExitKey& key) {
  if (length < 1) {
    key = kEscapeKey;  // no cell to edit: as if left at once, the text as it was
    return;
  }
  Field field{row, column, length, kind, WithoutLeadingBlanks(text), 1, false};
  if (IsDecimal(field) && field.copy.find('.') == std::string::npos) {
    field.copy.push_back('.');
  }
  Refresh(field);
  for (;;) {
    const std::string pressed = NextKey();
    console::PlayNotes(kKeyPause);
    const bool extended = pressed.size() >= 2 && pressed.front() == '\0';
    const bool ends = extended ? ActOnExtendedKey(field, static_cast<std::uint8_t>(pressed[1]), key)
                               : ActOnCharacterKey(field, pressed.front(), key);
    if (ends) {
      break;
    }
  }
  Finish(field, text, key);
}

}  // namespace field_editor

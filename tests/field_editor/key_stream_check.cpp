// Runs one key stream through EditField on a screen filled with a pattern, and checks the
// field editor's invariants at every wait for a key and after the return. Rows and columns
// count from 1; cells hold code page 437 bytes.
#include "key_stream_check.h"

#include <exception>
#include <optional>
#include <sstream>

#include "console/console.h"
#include "test_kit/test_device.h"

namespace field_editor_test {

namespace {

// None of 11, 12 and 14 equals the pattern's 7, so a field cell left undrawn is recognised by its
// foreground alone.
constexpr int kPatternForeground = 7;
constexpr int kPatternBackground = 1;
constexpr int kFieldColour = 14;
constexpr int kOverwriteColour = 11;
constexpr int kInsertColour = 12;
constexpr int kFinishedColour = 12;
constexpr int kEchoRow = 20;
constexpr int kEchoFirstColumn = 50;
constexpr int kEchoLastColumn = 60;
constexpr int kPatternRows = 24;  // every write ends its line, so row 25 cannot be filled
// A number too wide for its template is written whole, after a "%": at most a sign, a "0"
// before the point and the "%" beyond the field's cells.
constexpr int kNumberOverflowCells = 4;
constexpr char kFiller = static_cast<char>(177);
// CheckSounds compares sounds as whole strings, so these two must match exactly what the editor
// plays.
constexpr const char* kKeyPause = "o0l64n0";
constexpr const char* kErrorTone = "o0l16c";

// The code an exit key gives, or none for a key that does not end editing.
std::optional<field_editor::ExitKey> ExitCode(const std::string& key,
                                              field_editor::ExitKey before) {
  // An empty key or a lone zero byte fails this size test and reaches the second switch, where its
  // first character reads as '\0' and gives no code.
  if (key.size() >= 2 && key[0] == '\0') {
    const auto scan = static_cast<std::uint8_t>(key[1]);
    switch (scan) {
      case 73:
        return 3;
      case 81:
        return 9;
      case 79:
        return 1;
      case 71:
        return 7;
      case 72:
        return 8;
      case 80:
        return 2;
      case 15:
        return 11;
      case 75:
      case 77:
      case 82:
      case 83:
        return std::nullopt;
      default:
        // Scan code 59 becomes 51 and 68 becomes 60. Results start at 51, so they cannot collide
        // with 1 to 11 or 27 from the other cases.
        if (scan >= 59) {
          return static_cast<field_editor::ExitKey>(scan - 8);
        }
        return std::nullopt;
    }
  }
  switch (key[0]) {
    case '\t':
      return 10;
    case '\x1b':
      return 27;
    case '\r':
      // Enter has no code of its own: it gives back the key value set before the call. With 27 set
      // beforehand, Enter therefore counts as a cancelled edit in CheckAfterReturn.
      return before;
    default:
      return std::nullopt;
  }
}

void FillPattern() {
  console::SetColours(kPatternForeground, kPatternBackground);
  console::ClearScreen();
  for (int row = 1; row <= kPatternRows; ++row) {
    std::string line;
    for (int column = 1; column <= console::ScreenModel::kColumns; ++column) {
      // Row 1 starts with 'i' (7 + 1 = 8) and row 2 with 'p' (14 + 1 = 15). Neighbouring cells
      // differ along a row and down a column, so text written one place off shows up.
      line.push_back(static_cast<char>('a' + (row * 7 + column) % 26));
    }
    console::MoveCursor(static_cast<std::int16_t>(row), 1);
    console::PrintText(line);
  }
}

bool InEcho(int row, int column) {
  return row == kEchoRow && column >= kEchoFirstColumn && column <= kEchoLastColumn;
}

// Cells counted along the screen from the field's first cell; the final display of a number
// too wide may run on past column 80 into the next row.
int OffsetFromField(const KeyStreamRun& run, int row, int column) {
  // For a field starting at row 5, column 78, the cell at row 6, column 1 gives 80 - 77 = 3, the
  // fourth cell. Cells before the field give negative values.
  return (row - run.row) * console::ScreenModel::kColumns + (column - run.column);
}

// Checks the screen from inside PollKey, the one moment during EditField when control comes back
// to the test. It keeps references to the run and the pattern, so both must outlive it.
class CheckingDevice : public console::TestDevice {
 public:
  CheckingDevice(const KeyStreamRun& run, const console::ScreenModel& pattern)
      : TestDevice(run.keys), run_(run), pattern_(pattern) {}

  // The check comes before the next key is handed out, so it sees the screen as the previous key
  // left it, and also once more when the keys have run out. Only the first failure is kept, and
  // editing goes on after it; CheckKeyStream reports it afterwards.
  std::string PollKey() override {
    if (failure.empty()) {
      failure = CheckWhileEditing();
    }
    return TestDevice::PollKey();
  }

  std::string failure;

 private:
  std::string CheckWhileEditing() const {
    const console::ScreenModel& screen = console::Model();
    std::ostringstream out;
    if (screen.CursorVisible()) {
      return "the hardware cursor is shown while editing";
    }
    // Each write ends its line, so the cursor rests in column 1 of the row below whatever was
    // written last, the field or the echo.
    const bool afterField = screen.CursorRow() == run_.row + 1;
    const bool afterEcho = screen.CursorRow() == kEchoRow + 1;
    if (screen.CursorColumn() != 1 || !(afterField || afterEcho)) {
      out << "while editing the cursor stands at " << screen.CursorRow() << ","
          << screen.CursorColumn();
      return out.str();
    }
    for (int row = 1; row <= console::ScreenModel::kRows; ++row) {
      for (int column = 1; column <= console::ScreenModel::kColumns; ++column) {
        const console::Cell& cell = screen.At(row, column);
        const int offset = OffsetFromField(run_, row, column);
        // The row is compared as well as the offset: while editing, cells past column 80 do not
        // carry on into the next row, unlike in the final display.
        const bool inField = row == run_.row && offset >= 0 && offset < run_.length;
        const int fg = cell.foreground;
        // A numeric copy left one short by a leading "+" is drawn without its last cell,
        // which keeps what it showed before, the screen under the field at first.
        const bool lastNumericCell = run_.kind <= 0 && offset == run_.length - 1;
        if (inField) {
          if (fg != kFieldColour && fg != kOverwriteColour && fg != kInsertColour &&
              !(lastNumericCell && cell == pattern_.At(row, column))) {
            out << "field cell " << offset + 1 << " in colour " << fg;
            return out.str();
          }
        } else if (InEcho(row, column)) {
          // An echo cell may still show the pattern, since the echo need not have been written yet
          // or fill its whole place.
          if (!(cell == pattern_.At(row, column)) && fg != kOverwriteColour &&
              fg != kInsertColour && fg != kFieldColour) {
            out << "echo cell " << column << " in colour " << fg;
            return out.str();
          }
        } else if (!(cell == pattern_.At(row, column))) {
          out << "while editing, cell " << row << "," << column << " outside the field changed";
          return out.str();
        }
      }
    }
    return "";
  }

  const KeyStreamRun& run_;
  const console::ScreenModel& pattern_;
};

std::string CheckAfterReturn(const KeyStreamRun& run, const console::ScreenModel& pattern,
                             const std::string& text, field_editor::ExitKey key) {
  const console::ScreenModel& screen = console::Model();
  std::ostringstream out;
  // This covers Esc and also Enter when the caller set 27. The screen checks below apply in both
  // cases.
  if (key == 27) {
    if (text != run.text) {
      return "the text changed although the field ended with 27";
    }
  } else {
    const bool numeric = run.kind <= 0;
    const auto length = static_cast<std::size_t>(run.length);
    // For length 4, a text field must hand back exactly 4 characters and a numeric one 3 or 4. The
    // 1 is added to the size rather than taken from the length, which keeps the unsigned
    // arithmetic from wrapping.
    if (text.size() > length || text.size() + (numeric ? 1 : 0) < length) {
      out << "handed back " << text.size() << " characters for " << length << " cells";
      return out.str();
    }
    if (text.find(kFiller) != std::string::npos) {
      return "the handed-back text holds a filler";
    }
  }
  // The second row below the field is allowed for a final display that ran past column 80 into the
  // next row.
  if (!screen.CursorVisible() || screen.CursorColumn() != 1 || screen.CursorRow() < run.row + 1 ||
      screen.CursorRow() > run.row + 2) {
    out << "after the return the cursor stands at " << screen.CursorRow() << ","
        << screen.CursorColumn() << (screen.CursorVisible() ? " shown" : " hidden");
    return out.str();
  }
  if (screen.Foreground() != kFinishedColour) {
    return "after the return the colour is not 12";
  }
  // A numeric field of length 4 gets 8 cells here. The 4 beyond the field are exempt from both
  // checks below, because they change only when the number was too wide.
  const int displayCells = run.length + (run.kind <= 0 ? kNumberOverflowCells : 0);
  for (int row = 1; row <= console::ScreenModel::kRows; ++row) {
    for (int column = 1; column <= console::ScreenModel::kColumns; ++column) {
      const console::Cell& cell = screen.At(row, column);
      const int offset = OffsetFromField(run, row, column);
      if (offset >= 0 && offset < run.length) {
        if (cell.foreground != kFinishedColour) {
          out << "finished field cell " << offset + 1 << " in colour " << int{cell.foreground};
          return out.str();
        }
      } else if (!(offset >= 0 && offset < displayCells) && !InEcho(row, column) &&
                 !(cell == pattern.At(row, column))) {
        out << "after the return, cell " << row << "," << column << " outside the field changed";
        return out.str();
      }
    }
  }
  return "";
}

// Expects one pause for each key taken, with error tones allowed anywhere after the first pause.
// With no keys taken, any sound at all is a failure.
std::string CheckSounds(const std::vector<std::string>& sounds, std::size_t keysTaken) {
  std::size_t pauses = 0;
  for (const std::string& sound : sounds) {
    if (sound == kKeyPause) {
      ++pauses;
    } else if (sound != kErrorTone) {
      return "an unexpected sound: " + sound;
    }
  }
  if (!sounds.empty() && sounds.front() != kKeyPause) {
    return "a sound before the first key";
  }
  if (pauses != keysTaken) {
    std::ostringstream out;
    out << pauses << " key pauses for " << keysTaken << " keys";
    return out.str();
  }
  return "";
}

}  // namespace

std::string CheckKeyStream(const KeyStreamRun& run, bool* returnedOut) {
  // The expected end is worked out from the keys alone, before EditField runs, so the result is
  // judged independently of the editor.
  std::optional<std::size_t> firstExit;
  for (std::size_t i = 0; i < run.keys.size() && !firstExit; ++i) {
    if (ExitCode(run.keys[i], run.key)) {
      firstExit = i;
    }
  }
  const std::size_t keyCount = run.keys.size();
  console::TestDevice preparing;
  console::ScreenModel pattern;
  {
    // The inner block takes this device out of use before the checking device is installed. The
    // pattern is copied out first and stays as the reference for untouched cells.
    const console::ScopedDevice scoped(preparing);
    FillPattern();
    pattern = console::Model();
  }
  CheckingDevice device(run, pattern);
  const console::ScopedDevice scoped(device);
  FillPattern();
  // EditField changes the text and key in place, so it works on copies and run keeps the originals
  // for the comparisons.
  std::string text = run.text;
  field_editor::ExitKey key = run.key;
  bool returned = false;
  try {
    field_editor::EditField(run.row, run.column, run.length, run.kind, text, key);
    // Reached only if EditField came back by itself. A stream without an exit key ends in
    // KeyScriptExhausted instead, which is an expected outcome and not an error.
    returned = true;
  } catch (const console::KeyScriptExhausted&) {
    returned = false;
  } catch (const std::exception& error) {
    return std::string("EditField threw: ") + error.what();
  }
  // Set before the checks, so the caller learns the outcome even when one fails. It stays
  // untouched if EditField threw anything other than KeyScriptExhausted.
  if (returnedOut != nullptr) {
    *returnedOut = returned;
  }
  if (!device.failure.empty()) {
    return device.failure;
  }
  const std::size_t taken = keyCount - device.KeysLeft();
  if (const std::string sounds = CheckSounds(device.SoundNames(), taken); !sounds.empty()) {
    return sounds;
  }
  // Running out of keys is right only when the stream holds no exit key. The checks after a return
  // do not apply then, so the run passes here.
  if (!returned) {
    return firstExit ? "the first exit key did not end editing" : "";
  }
  // If the first exit key has index 2, exactly 3 keys must have been taken: fewer means an early
  // return, more means an exit key was passed over.
  if (!firstExit || taken != *firstExit + 1) {
    return "EditField returned on a key that is not the first exit key";
  }
  // The dereference is sound because firstExit is set only where ExitCode gave a value for the
  // same arguments.
  const field_editor::ExitKey expected = *ExitCode(run.keys[*firstExit], run.key);
  if (key != expected) {
    std::ostringstream out;
    out << "exit key " << key << ", expected " << expected;
    return out.str();
  }
  return CheckAfterReturn(run, pattern, text, key);
}

std::string Describe(const KeyStreamRun& run) {
  std::ostringstream out;
  const auto escaped = [&out](const std::string& bytes) {
    for (const char character : bytes) {
      const auto byte = static_cast<unsigned>(static_cast<unsigned char>(character));
      // A literal "<" is escaped too, as <#60>, so it cannot be mistaken for the start of an
      // escape. The cast to unsigned char above makes the filler print as <#177> even where char
      // is signed.
      if (byte >= 32 && byte < 127 && character != '<') {
        out << character;
      } else {
        out << "<#" << byte << ">";
      }
    }
  };
  out << "EditField(" << run.row << ", " << run.column << ", " << run.length << ", " << run.kind
      << ", \"";
  escaped(run.text);
  out << "\", key " << run.key << ") keys \"";
  for (const std::string& key : run.keys) {
    // Two-byte keys are written with their scan code, such as <x72>, which keeps them apart from
    // the single byte 72, printed as H.
    if (key.size() >= 2 && key[0] == '\0') {
      out << "<x" << static_cast<unsigned>(static_cast<unsigned char>(key[1])) << ">";
    } else {
      escaped(key);
    }
  }
  out << "\"";
  return out.str();
}

}  // namespace field_editor_test

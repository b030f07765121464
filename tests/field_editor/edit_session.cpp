// Runs the field editor on the test device for the field editor's tests and keeps the screen
// model and the sounds that one call left behind. Rows and columns count from 1.
#include "edit_session.h"

#include "console/console.h"
#include "test_kit/test_device.h"

namespace field_editor_test {

namespace {

// Edit installs a new TestDevice for the span of one EditField call, lets prepare draw on it, and
// copies text, key, screen, sounds and unread keys into an Outcome before the device goes out of
// scope. The overload taking a script only parses it and hands over to the other. Shaded and Cells
// then bring expected and actual cells into the same bytes for comparison.
constexpr char kFiller = static_cast<char>(177);

char SoundLetter(const std::string& name) {
  if (name == "o0l64n0") {
    return 'k';
  }
  if (name == "o0l16c") {
    return 'e';
  }
  // An unknown sound becomes "?", so it shows up in the compared string instead of being dropped.
  return name == "beep" ? 'b' : '?';
}

}  // namespace

Outcome Edit(const Place& place, std::string text, const std::vector<std::string>& keys,
             field_editor::ExitKey key, void (*prepare)()) {
  console::TestDevice device(keys);
  const console::ScopedDevice scoped(device);
  if (prepare != nullptr) {
    prepare();
  }
  Outcome outcome;
  try {
    field_editor::EditField(place.row, place.column, place.length, place.kind, text, key);
    outcome.ended = true;
  } catch (const console::KeyScriptExhausted&) {
    // Running out of keys is a normal ending here: it freezes the field mid-edit for the tests to
    // read.
    outcome.ended = false;
  }
  outcome.text = text;
  outcome.key = key;
  outcome.screen = console::Model();
  for (const std::string& name : device.SoundNames()) {
    outcome.sounds.push_back(SoundLetter(name));
  }
  outcome.keysLeft = device.KeysLeft();
  return outcome;
}

Outcome Edit(const Place& place, std::string text, std::string_view script,
             field_editor::ExitKey key, void (*prepare)()) {
  return Edit(place, std::move(text), console::ParseKeys(script), key, prepare);
}

std::string Shaded(std::string_view text) {
  std::string shaded(text);
  for (char& character : shaded) {
    if (character == '_') {
      character = kFiller;
    }
  }
  return shaded;
}

std::string Cells(const console::ScreenModel& screen, int row, int column, int width) {
  // Row 5, column 10, width 5 takes offsets 9 to 13; column must be at least 1, since 0 would wrap
  // to a huge offset.
  return screen.RowText(row).substr(static_cast<std::size_t>(column - 1),
                                    static_cast<std::size_t>(width));
}

}  // namespace field_editor_test

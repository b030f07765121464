// Runs the calendar on a test device that also keeps the screen at marked places of its key
// script. The marks are keys that no keyboard sends; the device answers them by copying the
// screen model and handing out the next real key instead.
#include "session.h"

#include "calendar/date_form.h"
#include "calendar/main_program.h"
#include "console/console.h"
#include "test_kit/test_device.h"

namespace calendar_test {
namespace {

// Stands in the key list for a "|" of the script; not in PollKey's form, so never a real key.
const std::string kSnapshotMark = "\x01snapshot";

constexpr std::int16_t kFormRow = 5;
constexpr int kFormFirstColumn = 17;
constexpr int kFormWidth = 47;
constexpr int kCursorColour = 11;  // the editor's cursor cell in overwrite mode

class SnapshotDevice : public console::TestDevice {
 public:
  SnapshotDevice(std::vector<std::string> keys, std::string today)
      : TestDevice(std::move(keys), std::move(today)) {}

  std::string PollKey() override {
    std::string key = TestDevice::PollKey();
    while (key == kSnapshotMark) {
      snapshots.push_back(Snapshot{console::Model(), BeepCount()});
      key = TestDevice::PollKey();
    }
    return key;
  }

  std::vector<Snapshot> snapshots;
};

std::vector<std::string> ScriptKeys(std::string_view script) {
  std::vector<std::string> keys;
  for (;;) {
    const std::size_t mark = script.find('|');
    const std::vector<std::string> part = console::ParseKeys(script.substr(0, mark));
    keys.insert(keys.end(), part.begin(), part.end());
    if (mark == std::string_view::npos) {
      return keys;
    }
    keys.push_back(kSnapshotMark);
    script.remove_prefix(mark + 1);
  }
}

}  // namespace

Session RunMain(std::string_view script, const std::string& today,
                const calendar::ScreenOptions& options) {
  SnapshotDevice device(ScriptKeys(script), today);
  console::ScopedDevice guard(device);
  Session session;
  try {
    session.status = calendar::Main(options);
  } catch (const console::KeyScriptExhausted&) {
    session.status = -1;
  }
  session.snapshots = device.snapshots;
  session.finalScreen = console::Model();
  session.beeps = device.BeepCount();
  session.keysLeft = device.KeysLeft();
  return session;
}

FormResult RunForm(std::string_view script, std::int16_t month, std::int16_t year,
                   const std::string& era, const std::string& today) {
  SnapshotDevice device(ScriptKeys(script), today);
  console::ScopedDevice guard(device);
  console::SetColours(7, 9);
  console::ClearScreen();
  FormResult result{month, year, era, -1, 0, 0, false};
  try {
    calendar::DateForm(kFormRow, result.month, result.year, result.era, result.exitKey);
    result.returned = true;
  } catch (const console::KeyScriptExhausted&) {
    result.returned = false;
  }
  result.beeps = device.BeepCount();
  result.keysLeft = device.KeysLeft();
  return result;
}

std::string Year(std::string_view digits) {
  return "<Del><Del><Del><Del>" + std::string(digits) + "<Enter>";
}

std::string FormText(const console::ScreenModel& screen) {
  return screen.RowText(kFormRow).substr(kFormFirstColumn - 1, kFormWidth);
}

std::string ActiveField(const console::ScreenModel& screen) {
  struct Field {
    const char* name;
    int column;
  };
  constexpr Field kFields[] = {{"month", 23}, {"year", 34}, {"era", 47}};
  for (const Field& field : kFields) {
    if (screen.At(kFormRow, field.column).foreground == kCursorColour) {
      return field.name;
    }
  }
  return "none";
}

}  // namespace calendar_test

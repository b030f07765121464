// A program on the console for the tests of how long notes hold up the keyboard on a real
// terminal. "n" plays a quarter note (half a second) and then shows how long PlayNotes took, in
// milliseconds, on row 3; every key is counted and the last one shown on row 4; Ctrl+X ends.
#include <chrono>
#include <string>

#include "console/console.h"
#include "console/terminal/terminal.h"
#include "tests/console/terminal/demo_notices.h"
#include "texts/character_set.h"

namespace {

// Rows and columns count from 1.
constexpr int kTitleRow = 1;
constexpr int kNoteRow = 3;  // "Nota: <milliseconds> ms"
constexpr int kKeyRow = 4;   // "Tasti: <count> ultimo: <code>"
constexpr int kColumn = 1;
constexpr int kLineWidth = 40;
constexpr char kPlay = 'n';
constexpr char kEnd = 24;  // Ctrl+X
constexpr char kQuarterNote[] = "o0l4c";

void WriteLine(int row, const std::string& text) {
  console::MoveCursor(static_cast<std::int16_t>(row), kColumn);
  console::PrintText(text + std::string(kLineWidth - text.size(), ' '));
}

int Probe() {
  console::ClearScreen();
  WriteLine(kTitleRow, "Prova delle note");
  int count = 0;
  for (;;) {
    const std::string key = console::PollKey();
    if (key.empty()) {
      console::WaitForKey();
      continue;
    }
    ++count;
    WriteLine(kKeyRow, "Tasti: " + std::to_string(count) +
                           " ultimo: " + std::to_string(static_cast<unsigned char>(key.back())));
    if (key == std::string(1, kEnd)) {
      return 0;
    }
    if (key == std::string(1, kPlay)) {
      const auto start = std::chrono::steady_clock::now();
      console::PlayNotes(kQuarterNote);
      const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
      WriteLine(kNoteRow, "Nota: " + std::to_string(took.count()) + " ms");
    }
  }
}

}  // namespace

int main() {
  const bool utf8 = texts::EnvironmentWritesUtf8();
  return console::RunOnTerminal(Probe, terminal_test::DemoNotices(utf8), utf8);
}

// A small program on the console, run on a real terminal by the terminal tests: a blue screen
// with all 256 code page 437 glyphs, every foreground on every background, today's date, and
// a line that counts the keys decoded and shows the last one. A few control keys act instead:
// Ctrl+X ends (status 0), Ctrl+E throws, Ctrl+K crashes, Ctrl+O overflows the stack, Ctrl+B
// beeps, Ctrl+P plays a note, Ctrl+V shows or hides the cursor.
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "console/terminal/terminal.h"
#include "tests/console/terminal/demo_notices.h"
#include "texts/character_set.h"

namespace {

// Layout: rows and columns count from 1.
constexpr int kTitleRow = 1;
constexpr int kGlyphRow = 3;  // 16 rows of 16 glyphs, byte 16 * r + c
constexpr int kGlyphColumn = 3;
constexpr int kColourRow = 3;  // a row per background 0-7, a column pair per foreground
constexpr int kColourColumn = 30;
constexpr int kKeyRow = 21;   // "Tasti: <count> ultimo: c <code>" or "... x <scan code>"
constexpr int kDateRow = 22;  // "Oggi: mm-dd-yyyy"
constexpr int kCursorRow = 23;
constexpr int kCursorColumn = 10;
constexpr int kScreenForeground = 7;
constexpr int kScreenBackground = 1;
constexpr int kGlyphForeground = 14;

// The emphasis the demo writes with each foreground, as the field editor does with its own
// colours: 14 reverse, 11 underlined, 12 bold, the others none.
console::Emphasis EmphasisOf(int foreground) {
  switch (foreground) {
    case 14:
      return console::Emphasis::kReverse;
    case 11:
      return console::Emphasis::kUnderline;
    case 12:
      return console::Emphasis::kBold;
    default:
      return console::Emphasis::kNone;
  }
}

constexpr char kEnd = 24;           // Ctrl+X
constexpr char kThrow = 5;          // Ctrl+E
constexpr char kCrash = 11;         // Ctrl+K
constexpr char kOverflow = 15;      // Ctrl+O
constexpr char kBeep = 2;           // Ctrl+B
constexpr char kPlay = 16;          // Ctrl+P
constexpr char kToggleCursor = 22;  // Ctrl+V

// A real invalid write. Sanitizer builds must let it fault, so that the program's own crash
// handler is the one that runs, as it is for users.
__attribute__((noinline, no_sanitize("undefined", "address"))) void CrashHere() {
  volatile int* volatile nowhere = nullptr;
  *nowhere = 1;
}

// Recursion without end, each frame kept alive, until the stack runs out.
__attribute__((noinline, no_sanitize("undefined", "address"))) long OverflowStack(
    volatile const char* caller, long depth) {
  constexpr std::size_t kFrameBytes = 1024;
  volatile char frame[kFrameBytes];
  frame[0] = static_cast<char>(caller == nullptr ? 0 : caller[0] + 1);
  if (depth < 0) {  // never: keeps the recursion from looking endless to the compiler
    return frame[0];
  }
  return OverflowStack(frame, depth + 1) + frame[0];
}

void DrawScreen() {
  console::SetColours(kScreenForeground, kScreenBackground);
  console::ClearScreen();
  console::MoveCursor(kTitleRow, kGlyphColumn);
  console::PrintText("Prova della console");
  console::SetColours(kGlyphForeground, EmphasisOf(kGlyphForeground));
  for (int row = 0; row < 16; ++row) {
    std::string glyphs;
    for (int column = 0; column < 16; ++column) {
      glyphs += static_cast<char>(row * 16 + column);
    }
    console::MoveCursor(static_cast<std::int16_t>(kGlyphRow + row), kGlyphColumn);
    console::PrintGlyphs(glyphs);
  }
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      console::SetColours(static_cast<std::int16_t>(foreground),
                          static_cast<std::int16_t>(background));
      console::SetColours(static_cast<std::int16_t>(foreground), EmphasisOf(foreground));
      console::MoveCursor(static_cast<std::int16_t>(kColourRow + background),
                          static_cast<std::int16_t>(kColourColumn + 2 * foreground));
      console::PrintGlyphs(std::string(1, static_cast<char>('A' + foreground)));
    }
  }
  console::SetColours(kScreenForeground, kScreenBackground);
  console::MoveCursor(kDateRow, kGlyphColumn);
  console::PrintText("Oggi: " + console::SystemDate());
}

void ShowKey(int count, const std::string& key) {
  const bool extended = key.size() == 2 && key[0] == '\0';
  const int code = static_cast<unsigned char>(extended ? key[1] : key[0]);
  const std::string line = "Tasti: " + std::to_string(count) +
                           " ultimo: " + (extended ? "x " : "c ") + std::to_string(code);
  console::SetColours(kScreenForeground, kScreenBackground);
  console::MoveCursor(kKeyRow, kGlyphColumn);
  console::PrintText(line + std::string(40 - line.size(), ' '));
}

int Demo() {
  DrawScreen();
  bool cursorShown = true;
  console::MoveCursor(kCursorRow, kCursorColumn, cursorShown);
  int count = 0;
  for (;;) {
    const std::string key = console::PollKey();
    if (key.empty()) {
      console::MoveCursor(kCursorRow, kCursorColumn, cursorShown);
      console::WaitForKey();
      continue;
    }
    ShowKey(++count, key);
    switch (key.size() == 1 ? key[0] : '\0') {
      case kEnd:
        console::SetColours(7, 0);
        console::ClearScreen();
        return 0;
      case kThrow:
        throw std::runtime_error("console_demo: thrown on request");
      case kCrash:
        CrashHere();
        break;
      case kOverflow:
        static_cast<void>(OverflowStack(nullptr, 0));
        break;
      case kBeep:
        console::Beep();
        break;
      case kPlay:
        console::PlayNotes("o0l16c");
        break;
      case kToggleCursor:
        cursorShown = !cursorShown;
        break;
      default:
        break;
    }
  }
}

}  // namespace

int main() {
  const bool utf8 = texts::EnvironmentWritesUtf8();
  return console::RunOnTerminal(Demo, terminal_test::DemoNotices(utf8), utf8);
}

// Keys typed faster than the program's sounds last, sent to calendario on a real terminal in one
// burst: the screen after the burst, and the bells rung on the way, are what the same keys give
// handled one at a time (the program's own Main on the test device, which takes each key only
// once the last one is done), so nothing is lost or reordered. And an Esc typed during a
// refusal tone is read as the Esc it is, even with a letter following 100 ms later.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/main_program.h"
#include "console/console.h"
#include "console/cp437.h"
#include "test_kit/local_date.h"
#include "test_kit/repeated.h"
#include "test_kit/test_device.h"
#include "tests/calendar/acceptance/calendar_run.h"

namespace {

using pty_harness::PtyProgram;

constexpr int kRows = 25;
constexpr int kColumns = 80;
// PC colour -> the terminal palette index it arrives as (blue and red swap places).
constexpr int kTerminalIndex[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
constexpr char kLeft[] = "\x1b[D";
constexpr auto kIntoTheTone = std::chrono::milliseconds(50);
constexpr auto kLetterAfterEsc = std::chrono::milliseconds(100);

// A screen as rows of "glyph/foreground/background" cells, terminal palette colours.
struct Screen {
  std::vector<std::string> rows;
  int bells = 0;
};

std::string CellText(const std::string& glyph, int foreground, int background) {
  return glyph + "/" + std::to_string(foreground) + "/" + std::to_string(background) + " ";
}

Screen OnTerminal(const PtyProgram& program) {
  Screen screen;
  for (int row = 1; row <= kRows; ++row) {
    std::string text;
    for (int column = 1; column <= kColumns; ++column) {
      const pty_harness::ScreenCell cell = program.Cell(row, column);
      text += CellText(cell.glyph, cell.foreground, cell.background);
    }
    screen.rows.push_back(text);
  }
  screen.bells = program.BellCount();
  return screen;
}

// The screen once Main on the test device, from start-up, has handled the keys of script
// (console::ParseKeys) one at a time and waits for the next.
Screen OneAtATime(const std::string& script) {
  console::TestDevice device(console::ParseKeys(script), test_support::LocalDate());
  console::ScopedDevice guard(device);
  try {
    calendar::Main();
    ADD_FAILURE() << "the program ended";
  } catch (const console::KeyScriptExhausted&) {
  }
  Screen screen;
  const console::ScreenModel& model = console::Model();
  for (int row = 1; row <= kRows; ++row) {
    std::string text;
    for (int column = 1; column <= kColumns; ++column) {
      const console::Cell& cell = model.At(row, column);
      const std::string glyph =
          cell.glyph == 0 ? " "
                          : console::Cp437ToUtf8(std::string(1, static_cast<char>(cell.glyph)));
      text += CellText(glyph, kTerminalIndex[cell.foreground], kTerminalIndex[cell.background]);
    }
    screen.rows.push_back(text);
  }
  screen.bells = device.BeepCount();
  return screen;
}

void ExpectSameScreen(const Screen& expected, const Screen& actual) {
  std::ostringstream diff;
  for (int row = 0; row < kRows; ++row) {
    if (expected.rows[row] != actual.rows[row]) {
      diff << "row " << row + 1 << ":\n  - " << expected.rows[row] << "\n  + " << actual.rows[row]
           << "\n";
    }
  }
  EXPECT_TRUE(diff.str().empty()) << diff.str();
  EXPECT_EQ(actual.bells, expected.bells);
}

using test_support::Repeated;

// Every byte below 32 and DEL but Esc (which would leave the program), in order, and the keys
// they stand for: Ctrl+Space is none, Ctrl+H and DEL Backspace, Ctrl+J Enter.
struct ControlBurst {
  std::string sent;
  std::string script;
};
ControlBurst EveryControlByte() {
  ControlBurst burst;
  for (int byte = 0; byte < 32; ++byte) {
    if (byte != 27) {
      burst.sent.push_back(static_cast<char>(byte));
      burst.script += byte == 0    ? ""
                      : byte == 8  ? "<BS>"
                      : byte == 9  ? "<Tab>"
                      : byte == 10 ? "<Enter>"
                      : byte == 13 ? "<Enter>"
                                   : "<#" + std::to_string(byte) + ">";
    }
  }
  burst.sent.push_back('\x7f');
  burst.script += "<BS>";
  return burst;
}

TEST(Burst, KeysSentAtOnceLeaveTheScreenThatTheyGiveOneAtATime) {
  struct Case {
    const char* label;
    std::string sent;                // the bytes the terminal sends, all in one write
    std::string script;              // the same keys for the test device
    const char* escDelay = nullptr;  // ESCDELAY, or unset
  };
  const std::string longTitle = "\x1b]2;" + std::string(200, 't') + "\x07";
  const ControlBurst controls = EveryControlByte();
  const Case cases[] = {
      {"200 refused Lefts on the first cell, then a letter", Repeated(kLeft, 200) + "g",
       Repeated("<Left>", 200) + "g"},
      // Reads cut the arrows apart, and no Esc delay waits for the rest: the bytes already
      // waiting decide them, not the delay.
      {"203 Lefts with no Esc delay", Repeated(kLeft, 203) + "g", Repeated("<Left>", 203) + "g",
       "0"},
      {"a whole month entry", "ott\r1582\rD\r", "ott<Enter>1582<Enter>D<Enter>"},
      {"refused entries on the way: a month that is none and year 0", "xyz\rfeb\r0\r2024\rA\r",
       "xyz<Enter>feb<Enter>0<Enter>2024<Enter>A<Enter>"},
      {"every control byte", controls.sent, controls.script},
      // A terminal's answers and a pasted title are no keys, however long.
      {"a title, then a month", "\x1b]0;titolo\x07gen", "gen"},
      {"a DCS answer and a long title amid the month, with no Esc delay",
       "g\x1bP1$r0m\x1b\\e" + longTitle + "n", "gen", "0"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    pty_harness::Options options = acceptance::CalendarOptions();
    if (test.escDelay != nullptr) {
      pty_harness::SetVariable(options.env, "ESCDELAY", test.escDelay);
    }
    PtyProgram program(options);
    ASSERT_TRUE(program.WaitForIdle());
    program.Send(test.sent);
    ASSERT_TRUE(program.WaitForIdle());
    ExpectSameScreen(OneAtATime(test.script), OnTerminal(program));
  }
}

TEST(Burst, AnEscTypedDuringARefusalToneIsReadAsEscWhenALetterFollowsSoon) {
  // An Esc delay well inside the gap, so that only the tone could merge the two keys.
  pty_harness::Options options = acceptance::CalendarOptions();
  pty_harness::SetVariable(options.env, "ESCDELAY", "25");
  PtyProgram program(options);
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("ott\r"));
  program.Send("x");  // refused in the year field: the key pause and the error tone follow
  program.ReadOutputFor(kIntoTheTone);
  program.Send("\x1b");
  program.ReadOutputFor(kLetterAfterEsc);
  program.Send("g");
  ASSERT_TRUE(program.WaitForIdle());
  // Esc went back to the month field, where the letter replaced the first one; read together
  // with the letter it would have been Alt+G, echoed on row 20 with the year field still open.
  EXPECT_EQ(acceptance::Glyphs(program, acceptance::kFormRow, acceptance::kMonthColumn, 3), "GTT");
  ExpectSameScreen(OneAtATime("ott<Enter>x<Esc>g"), OnTerminal(program));
}

}  // namespace

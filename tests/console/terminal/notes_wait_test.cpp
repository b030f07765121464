// How notes hold up the keyboard on a real terminal: a key typed during a note, or already
// waiting when it starts, ends it and is then handled; with no key the note takes its whole
// duration, timed against its deadline however often the wait is woken by what is not a key.
// The probe program times PlayNotes itself (notes_probe.cpp).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "test_kit/pty_harness.h"

namespace {

using pty_harness::PtyProgram;

constexpr int kNoteRow = 3;
constexpr int kKeyRow = 4;
constexpr int kQuarterNoteMilliseconds = 500;  // "o0l4c" at 120 quarter notes a minute
// A wait started afresh at each of four wake-ups 100 ms apart would last 900 ms or more.
constexpr int kWakeUps = 4;
constexpr auto kWakeUpInterval = std::chrono::milliseconds(100);
constexpr int kDeadlineBound = 700;

pty_harness::Options ProbeOptions() {
  pty_harness::Options options;
  options.path = NOTES_PROBE;
  return options;
}

// The milliseconds the last note took, as the probe shows them; -1 before any.
int NoteMilliseconds(const PtyProgram& program) {
  int milliseconds = -1;
  std::sscanf(program.RowText(kNoteRow).c_str(), "Nota: %d ms", &milliseconds);
  return milliseconds;
}

std::string KeyLine(const PtyProgram& program) {
  const std::string row = program.RowText(kKeyRow);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(NotesWait, AKeyEndsTheNoteWhetherItComesDuringItOrWasAlreadyWaiting) {
  struct Case {
    const char* label;
    bool keyDuringNote;  // else the key goes with the "n" that starts the note
  };
  for (const Case& test : {Case{"typed during the note", true}, Case{"already waiting", false}}) {
    SCOPED_TRACE(test.label);
    PtyProgram program(ProbeOptions());
    ASSERT_TRUE(program.WaitForIdle());
    if (test.keyDuringNote) {
      program.Send("n");
      program.ReadOutputFor(kWakeUpInterval);
      program.Send("a");
    } else {
      program.Send("na");
    }
    ASSERT_TRUE(program.WaitForIdle());
    const int note = NoteMilliseconds(program);
    EXPECT_GE(note, 0) << program.ScreenText();
    EXPECT_LT(note, kQuarterNoteMilliseconds);
    EXPECT_EQ(KeyLine(program), "Tasti: 2 ultimo: 97") << "the key is handled after the note";
  }
}

TEST(NotesWait, WithoutAKeyTheNoteLastsUntilItsDeadlineThroughWakeUpsThatAreNoKey) {
  PtyProgram program(ProbeOptions());
  ASSERT_TRUE(program.WaitForIdle());
  program.Send("n");
  // Window changes wake the wait by signal; the idle ping that WaitForIdle sends, still inside
  // the note, wakes it by bytes that make no key.
  for (int wakeUp = 1; wakeUp <= kWakeUps; ++wakeUp) {
    program.ReadOutputFor(kWakeUpInterval);
    program.Resize(25, wakeUp % 2 == 1 ? 81 : 80);
  }
  ASSERT_TRUE(program.WaitForIdle());
  const int note = NoteMilliseconds(program);
  EXPECT_GE(note, kQuarterNoteMilliseconds) << program.ScreenText();
  EXPECT_LT(note, kDeadlineBound) << "timed from its start, not from the last wake-up";
  EXPECT_EQ(KeyLine(program), "Tasti: 1 ultimo: 110");
}

}  // namespace

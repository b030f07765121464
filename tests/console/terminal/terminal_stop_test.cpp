// Stops and continues under a shell with job control, as users run the program: the switches
// to the alternate screen counted (one pair per stop of the program's own, none for a stop it
// did not see), one repaint per stop, a start in the background that enters once in the
// foreground, a SIGCONT that comes while the stop is under way never lost, and the shell's
// cursor where the shell left it after the program ends. On a terminal with an alternate
// screen (xterm-256color) and on one without (linux).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <random>
#include <string>

#include "test_kit/job_control.h"
#include "test_kit/pty_harness.h"
#include "tests/console/terminal/demo_fixture.h"

namespace {

using pty_harness::JobShell;
using pty_harness::Occurrences;
using pty_harness::PtyProgram;
using terminal_test::DemoOptions;

constexpr char kEnd[] = "\x18";         // Ctrl+X: the demo ends with status 0
constexpr char kHideCursor[] = "\x16";  // Ctrl+V
constexpr char kEnterAlternate[] = "\x1b[?1049h";
constexpr char kLeaveAlternate[] = "\x1b[?1049l";
constexpr char kPrompt[] = "$ ";  // the shell's cursor rests after it, at row 1 column 3

struct TermRow {
  const char* term;
  bool alternateScreen;
  const char* repaint;  // the clear that begins every whole frame
};
constexpr TermRow kTerms[] = {{"xterm-256color", true, "\x1b[2J"}, {"linux", false, "\x1b[J"}};
constexpr const char* kRepaint = kTerms[0].repaint;

// The demo ends; the shell's screen is back with its cursor shown after its last prompt: at
// row 1 column 3, or two rows down where the shell reported a stop on its own screen.
void ExpectEndedWithTheShellsCursor(PtyProgram& program, int row = 1) {
  program.Send(kEnd);
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
  pty_harness::ExpectTerminalRestored(program);
  EXPECT_EQ(program.CursorRow(), row);
  EXPECT_EQ(program.CursorColumn(), 3);
}

// SIGTSTP (the user's Ctrl+Z, passed on by the shell) gives the terminal back and stops; fg
// brings it back once: the modes entered once more, one repaint.
TEST(TerminalStop, AStopOfItsOwnLeavesAndEntersOnceAndRepaintsOnce) {
  for (const TermRow& row : kTerms) {
    SCOPED_TRACE(row.term);
    JobShell shell;
    shell.prompt = kPrompt;
    PtyProgram program(pty_harness::UnderJobControl(DemoOptions(row.term), shell));
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.SendAndWait("x"));
    ASSERT_TRUE(program.SendAndWait(kHideCursor));
    const std::string before = program.ScreenText();
    const std::size_t from = program.Output().size();
    program.Signal(SIGTSTP);
    ASSERT_TRUE(pty_harness::WaitForStopReport(program, from));
    ASSERT_TRUE(program.WaitForIdle());
    const std::string since = program.Output().substr(from);
    const int switches = row.alternateScreen ? 1 : 0;
    EXPECT_EQ(Occurrences(since, kLeaveAlternate), switches);
    EXPECT_EQ(Occurrences(since, kEnterAlternate), switches);
    EXPECT_EQ(Occurrences(since, row.repaint), 1);
    EXPECT_EQ(program.ScreenText(), before);
    EXPECT_FALSE(program.CursorVisible());
    if (row.alternateScreen) {
      ExpectEndedWithTheShellsCursor(program, 3);
    } else {
      program.Send(kEnd);
      EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
      pty_harness::ExpectTerminalRestored(program);
    }
  }
}

// SIGSTOP from elsewhere is a stop the program never sees: the terminal stays in its modes,
// so the continue only repaints (another smcup would save the alternate screen's cursor in
// place of the shell's).
TEST(TerminalStop, AStopItDidNotSeeOnlyRepaints) {
  JobShell shell;
  shell.prompt = kPrompt;
  PtyProgram program(pty_harness::UnderJobControl(DemoOptions(), shell));
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("x"));
  ASSERT_TRUE(program.SendAndWait(kHideCursor));
  const std::string before = program.ScreenText();
  const std::size_t from = program.Output().size();
  kill(pty_harness::JobOf(program), SIGSTOP);
  ASSERT_TRUE(pty_harness::WaitForStopReport(program, from));
  ASSERT_TRUE(program.WaitForIdle());
  const std::string since = program.Output().substr(from);
  EXPECT_EQ(Occurrences(since, kEnterAlternate), 0);
  EXPECT_EQ(Occurrences(since, kLeaveAlternate), 0);
  EXPECT_EQ(Occurrences(since, kRepaint), 1);
  EXPECT_EQ(program.ScreenText(), before);
  EXPECT_FALSE(program.CursorVisible()) << "the shell showed it";
  ExpectEndedWithTheShellsCursor(program);
}

// A shell puts its own line mode back while the job is stopped: after a SIGSTOP the program did
// not see, the continue sets raw mode again (sending nothing), so that a key still comes at once
// and the demo's end key is read, not held for a line.
TEST(TerminalStop, AStopItDidNotSeeSetsRawModeAgain) {
  JobShell shell;
  shell.prompt = kPrompt;
  shell.cookedWhileStopped = true;
  PtyProgram program(pty_harness::UnderJobControl(DemoOptions(), shell));
  ASSERT_TRUE(program.WaitForIdle());
  const std::size_t from = program.Output().size();
  kill(pty_harness::JobOf(program), SIGSTOP);
  ASSERT_TRUE(pty_harness::WaitForStopReport(program, from));
  ASSERT_TRUE(program.WaitForIdle());
  EXPECT_EQ(Occurrences(program.Output().substr(from), kEnterAlternate), 0);
  ExpectEndedWithTheShellsCursor(program);
}

// "calendario &" then fg: stopped by SIGTTOU before it sends a byte, then in the foreground the
// screen is entered once and painted once.
TEST(TerminalStop, AStartInTheBackgroundEntersOnceInTheForeground) {
  for (const TermRow& row : kTerms) {
    SCOPED_TRACE(row.term);
    JobShell shell;
    shell.prompt = kPrompt;
    shell.background = true;
    PtyProgram program(pty_harness::UnderJobControl(DemoOptions(row.term), shell));
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.SendAndWait("x"));
    const std::string& output = program.Output();
    EXPECT_EQ(output.rfind(kPrompt, 0), 0u) << "nothing before the prompt";
    EXPECT_EQ(Occurrences(output, kEnterAlternate), row.alternateScreen ? 1 : 0);
    EXPECT_EQ(Occurrences(output, row.repaint), 1);
    if (row.alternateScreen) {
      ExpectEndedWithTheShellsCursor(program);
    } else {
      program.Send(kEnd);
      EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
    }
  }
}

// "calendario &" then "kill %1" while it waits stopped in the background: the SIGTERM and the
// SIGCONT that comes with it end it at once, with not a byte sent and no setting changed.
TEST(TerminalStop, AJobKilledWhileItWaitsInTheBackgroundEndsWithNothingSent) {
  JobShell shell;
  shell.prompt = kPrompt;
  shell.background = true;
  shell.killInBackground = "TERM";
  PtyProgram program(pty_harness::UnderJobControl(DemoOptions(kTerms[0].term), shell));
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 128 + SIGTERM);
  EXPECT_EQ(program.Output(), kPrompt);
  pty_harness::ExpectTerminalRestored(program);
}

// SIGTSTP and SIGCONT sent in pairs at random short gaps, the SIGCONT landing before, during
// and after the stop handler's work: the program is never left stopped, and each pair brings
// the terminal back at most once.
TEST(TerminalStop, NoContinueIsLostWhileTheStopIsUnderWay) {
  constexpr int kPairs = 320;
  constexpr int kLongestGapMicroseconds = 200;
  JobShell shell;
  shell.continueStopped = false;  // only the test's own SIGCONT continues the job
  shell.stopped = "";
  PtyProgram program(pty_harness::UnderJobControl(DemoOptions(), shell));
  ASSERT_TRUE(program.WaitForIdle());
  const pid_t job = pty_harness::JobOf(program);
  ASSERT_GT(job, 0);
  std::mt19937 random(32);
  std::uniform_int_distribution<int> gap(0, kLongestGapMicroseconds);
  int left = 0;
  for (int pair = 0; pair < kPairs; ++pair) {
    SCOPED_TRACE(pair);
    const std::size_t from = program.Output().size();
    // Spun, not slept: a sleep's own slack would leave out the shortest gaps.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(gap(random));
    kill(job, SIGTSTP);
    while (std::chrono::steady_clock::now() < until) {
    }
    kill(job, SIGCONT);
    // A stop raised after the continue would leave the job stopped for good: no idle mark.
    ASSERT_TRUE(program.WaitForIdle()) << "left stopped: " << pty_harness::Stopped(job);
    const std::string since = program.Output().substr(from);
    ASSERT_LE(Occurrences(since, kEnterAlternate), 1);
    left += Occurrences(since, kLeaveAlternate);
    ASSERT_EQ(Occurrences(since, kEnterAlternate), Occurrences(since, kLeaveAlternate));
  }
  EXPECT_GT(left, 0) << "no stop was ever handled";
  program.Send(kEnd);
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
  pty_harness::ExpectTerminalRestored(program);
}

}  // namespace

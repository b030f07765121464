// The life cycle on a real terminal: every way out leaves the terminal as it was (alternate
// screen left, cursor shown, echo and line editing back) with the status a shell expects, and
// the program refuses, with one line and untouched screen, what it cannot run on.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <string>

#include "test_kit/pty_harness.h"
#include "tests/console/terminal/demo_fixture.h"

namespace {

using pty_harness::PtyProgram;
using terminal_test::DemoOptions;

using pty_harness::ExpectTerminalRestored;

struct ExitRow {
  const char* label;
  const char* keys;  // typed to end it, or "" when a signal does
  int signal;        // sent to end it, or 0
  int shellStatus;
};

const ExitRow kExitRows[] = {
    {"normal end", "\x18", 0, 0},
    {"SIGTERM", "", SIGTERM, 128 + SIGTERM},
    {"SIGHUP", "", SIGHUP, 128 + SIGHUP},
    {"SIGINT", "", SIGINT, 128 + SIGINT},
    {"SIGQUIT", "", SIGQUIT, 128 + SIGQUIT},
    {"crash", "\x0b", 0, 128 + SIGSEGV},
    {"stack overflow", "\x0f", 0, 128 + SIGSEGV},
    {"exception", "\x05", 0, 128 + SIGABRT},
};

TEST(TerminalLife, EveryWayOutRestoresTheTerminalWithTheRightStatus) {
  for (const ExitRow& row : kExitRows) {
    SCOPED_TRACE(row.label);
    PtyProgram program(DemoOptions());
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.AlternateScreen());
    ASSERT_FALSE(program.Modes().c_lflag & ECHO);
    ASSERT_TRUE(program.SendAndWait("x"));  // past the first wait, as a running program is
    if (row.signal != 0) {
      program.Signal(row.signal);
    } else {
      program.Send(row.keys);
    }
    const pty_harness::ExitStatus status = program.WaitForExit();
    EXPECT_EQ(status.ShellStatus(), row.shellStatus);
    EXPECT_EQ(status.exited, row.shellStatus < 128);
    ExpectTerminalRestored(program);
  }
}

TEST(TerminalLife, AnExceptionIsReportedAfterTheTerminalIsBack) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  program.Send("\x05");
  program.WaitForExit();
  const std::string& output = program.Output();
  const std::size_t leftScreen = output.rfind("\033[?1049l");
  const std::size_t message = output.find("thrown on request");
  ASSERT_NE(leftScreen, std::string::npos);
  ASSERT_NE(message, std::string::npos);
  EXPECT_LT(leftScreen, message);
}

TEST(TerminalLife, ASignalDuringTheTooSmallNoticeStillRestores) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  program.Resize(10, 40);
  ASSERT_TRUE(program.WaitForIdle());
  program.Signal(SIGTERM);
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 128 + SIGTERM);
  ExpectTerminalRestored(program);
}

// The picture is erased in the terminal's own colours, not in the last ones the screen used
// (the demo ends on light grey on black).
TEST(TerminalLife, WithoutAnAlternateScreenTheLastPictureIsErased) {
  for (const char* term : {"vt100", "linux"}) {
    SCOPED_TRACE(term);
    PtyProgram program(DemoOptions(term));
    ASSERT_TRUE(program.WaitForIdle());
    EXPECT_FALSE(program.AlternateScreen());
    EXPECT_NE(program.RowText(1).find("Prova della console"), std::string::npos);
    program.Send("\x18");
    EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
    EXPECT_EQ(program.ScreenText().find_first_not_of(" \n"), std::string::npos)
        << program.ScreenText();
    int coloured = 0;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        coloured += program.Cell(row, column).background == -1 ? 0 : 1;
      }
    }
    EXPECT_EQ(coloured, 0);
    ExpectTerminalRestored(program);
  }
}

// Ways to start the demo where it must refuse: the options and what the one line says.
struct RefusalRow {
  const char* label;
  std::optional<std::string> term;
  const char* shell;  // a redirection around the demo, run by /bin/sh, or nullptr
  const char* says;
  const char* lang = "C.UTF-8";
};

const RefusalRow kRefusalRows[] = {
    {"TERM unset", std::nullopt, nullptr, "TERM"},
    {"TERM empty", "", nullptr, "TERM"},
    {"unknown terminal", "no-such-terminal-type", nullptr, "no-such-terminal-type"},
    // Every byte of TERM that would act on the terminal is written out: it clears nothing,
    // sets no title and breaks no line.
    {"TERM with controls", "\x1b[2J\x1b]0;x\a\nz", nullptr, "\"\\x1b[2J\\x1b]0;x\\x07\\nz\""},
    {"TERM with U+009B",
     "a\xc2\x9b"
     "2J",
     nullptr, "\"a\\xc2\\x9b2J\""},
    {"TERM not UTF-8",
     "a\x9b"
     "2J\xff",
     nullptr, "\"a\\x9b2J\\xff\""},
    {"TERM with a C1 byte in a single-byte locale",
     "a\x9b"
     "2J",
     nullptr, "\"a\\x9b2J\"", "C"},
    {"no cursor addressing", "dumb", nullptr, "dumb"},
    {"standard output not a terminal", "xterm-256color", "exec \"$0\" >/dev/null", "terminale"},
    {"standard input not a terminal", "xterm-256color", "exec \"$0\" </dev/null", "terminale"},
    {"standard input open only for writing", "xterm-256color", "exec \"$0\" 0>/dev/tty",
     "ingresso standard"},
    {"standard output open only for reading", "xterm-256color", "exec \"$0\" 1</dev/tty",
     "uscita standard"},
    {"standard input on another terminal", "xterm-256color", "exec \"$0\" 0</dev/ptmx",
     "stesso terminale"},
    {"standard input through /dev/tty is the same terminal", "no-such-terminal-type",
     "exec \"$0\" 0</dev/tty", "no-such-terminal-type"},
};

TEST(TerminalLife, RefusesWhatItCannotRunOnWithOneLineAndTheScreenUntouched) {
  for (const RefusalRow& row : kRefusalRows) {
    SCOPED_TRACE(row.label);
    pty_harness::Options options = DemoOptions();
    pty_harness::SetVariable(options.env, "TERM", row.term);
    pty_harness::SetVariable(options.env, "LANG", row.lang);
    if (row.shell != nullptr) {
      options.args = {"-c", row.shell, options.path};
      options.path = "/bin/sh";
    }
    PtyProgram program(options);
    const pty_harness::ExitStatus status = program.WaitForExit();
    EXPECT_TRUE(status.exited);
    EXPECT_EQ(status.code, 1);
    const std::string& output = program.Output();
    EXPECT_TRUE(output.starts_with("console_demo: ")) << output;
    EXPECT_NE(output.find(row.says), std::string::npos) << output;
    EXPECT_TRUE(output.ends_with("\r\n")) << output;
    EXPECT_EQ(output.find('\n'), output.size() - 1) << "one line only: " << output;
    EXPECT_EQ(output.find('\033'), std::string::npos) << "nothing sent to the terminal";
    EXPECT_EQ(output.find('\x9b'), std::string::npos) << "no C1 control either";
    EXPECT_NE(program.Modes().c_lflag & ECHO, 0u);
  }
}

TEST(TerminalLife, RefusesToRunWithoutAnyTerminal) {
  const pty_harness::PipedRun run = pty_harness::RunWithoutTerminal(DemoOptions());
  EXPECT_TRUE(run.status.exited);
  EXPECT_EQ(run.status.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("console_demo: ")) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

}  // namespace

// Staying in control on a real terminal whatever the user, the terminal or the sound device
// does: ending signals honoured with a queue of notes waiting or output stalled, every signal
// that would end the process leaving the terminal restored, stop and continue repainting,
// windows of any size, Esc out of the size notice, and sound devices that hang or break.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_kit/pty_harness.h"
#include "test_kit/repeated.h"
#include "tests/console/terminal/demo_fixture.h"

namespace {

using pty_harness::ExpectTerminalRestored;
using pty_harness::PtyProgram;
using terminal_test::DemoOptions;
using terminal_test::RowWith;
using test_support::Repeated;

constexpr char kEnd[] = "\x18";    // Ctrl+X: the demo ends with status 0
constexpr char kPlay[] = "\x10";   // Ctrl+P: the demo plays a note of 0.125 s
constexpr int kQueuedNotes = 100;  // 12.5 s of notes, far beyond any test's deadline

// How a row puts the demo under stress before the signal.
enum class Before { kNothing, kNotesQueued, kOutputStalled, kOutputStoppedByXoff };

struct SignalRow {
  const char* label;
  Before before;
  int signal;
};

// Each row: the demo running, the stress, then the signal; the program must end by that
// signal with the terminal restored, long before the queue would have run out.
const SignalRow kSignalRows[] = {
    {"SIGTERM with notes queued", Before::kNotesQueued, SIGTERM},
    {"SIGINT with notes queued", Before::kNotesQueued, SIGINT},
    {"SIGHUP with notes queued", Before::kNotesQueued, SIGHUP},
    {"SIGQUIT with notes queued", Before::kNotesQueued, SIGQUIT},
    {"SIGTERM with output stalled", Before::kOutputStalled, SIGTERM},
    {"SIGHUP with output stalled", Before::kOutputStalled, SIGHUP},
    {"SIGTERM with output stopped by XOFF", Before::kOutputStoppedByXoff, SIGTERM},
    {"SIGINT with output stopped by XOFF", Before::kOutputStoppedByXoff, SIGINT},
    {"SIGUSR1", Before::kNothing, SIGUSR1},
    {"SIGUSR2", Before::kNothing, SIGUSR2},
    {"SIGALRM", Before::kNothing, SIGALRM},
    {"SIGVTALRM", Before::kNothing, SIGVTALRM},
    {"SIGPROF", Before::kNothing, SIGPROF},
    {"SIGXCPU", Before::kNothing, SIGXCPU},
    {"SIGXFSZ", Before::kNothing, SIGXFSZ},
    {"SIGIO", Before::kNothing, SIGIO},
    {"SIGPWR", Before::kNothing, SIGPWR},
    {"SIGSTKFLT", Before::kNothing, SIGSTKFLT},
    {"SIGSYS", Before::kNothing, SIGSYS},
    {"SIGTRAP", Before::kNothing, SIGTRAP},
    {"SIGRTMIN", Before::kNothing, SIGRTMIN},
    {"SIGRTMAX", Before::kNothing, SIGRTMAX},
    {"SIGUSR1 with notes queued", Before::kNotesQueued, SIGUSR1},
};

TEST(TerminalControl, EverySignalThatEndsTheProgramRestoresTheTerminal) {
  for (const SignalRow& row : kSignalRows) {
    SCOPED_TRACE(row.label);
    PtyProgram program(DemoOptions());
    ASSERT_TRUE(program.WaitForIdle());
    if (row.before == Before::kNotesQueued) {
      program.Send(Repeated(kPlay, kQueuedNotes));
    } else if (row.before == Before::kOutputStalled) {
      ASSERT_TRUE(program.StallOutput());
    } else if (row.before == Before::kOutputStoppedByXoff) {
      program.FlowControl(false);
      program.Send("x");  // a frame to write that cannot go out
    }
    const auto start = std::chrono::steady_clock::now();
    program.Signal(row.signal);
    if (row.before == Before::kOutputStalled) {
      EXPECT_TRUE(program.WaitForEndUnread()) << "a stalled terminal stays stalled";
    } else if (row.before == Before::kOutputStoppedByXoff) {
      EXPECT_TRUE(program.WaitForEndUnread());
      program.FlowControl(true);  // the reset bytes must have gone out, not wait for this
    }
    const pty_harness::ExitStatus status = program.WaitForExit();
    EXPECT_FALSE(status.exited);
    EXPECT_EQ(status.signal, row.signal);
    ExpectTerminalRestored(program);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
        << "the queue was worked through first";
  }
}

// Keys typed for the program and not yet read when an ending signal comes are dropped with it,
// not left on the terminal for the shell to read as a command line.
TEST(TerminalControl, AnEndingSignalDropsTheKeysLeftUnread) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  program.Send(Repeated(kPlay, kQueuedNotes) + std::string(2000, 'x'));
  program.Signal(SIGTERM);
  const pty_harness::ExitStatus status = program.WaitForExit();
  EXPECT_EQ(status.signal, SIGTERM);
  EXPECT_EQ(program.InputWaiting(), 0);
  ExpectTerminalRestored(program);
}

// The window closes with notes queued: the program ends as by SIGHUP, long before the queue
// would have run out.
TEST(TerminalControl, AHangUpWithNotesQueuedEndsTheProgramAsBySighup) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  const auto start = std::chrono::steady_clock::now();
  program.Send(Repeated(kPlay, kQueuedNotes));
  // Until the demo has read the first and plays it: a hang-up before that would only find them
  // in the terminal's buffer, which it discards.
  ASSERT_TRUE(
      program.WaitUntilBlocked([](const pty_harness::BlockedIn& now) { return now.timed; }));
  program.HangUp();
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 128 + SIGHUP);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(TerminalControl, SigpipeIsIgnored) {
  PtyProgram program(DemoOptions());
  ASSERT_TRUE(program.WaitForIdle());
  program.Signal(SIGPIPE);
  ASSERT_TRUE(program.SendAndWait("x"));
  program.Send(kEnd);
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
  ExpectTerminalRestored(program);
}

struct StopRow {
  const char* label;
  int stop;           // 0: a SIGCONT alone, as a job supervisor may send one
  const char* shell;  // what the shell writes while the program is stopped
};

constexpr char kStopped[] = "\r\n[1]+  Stopped                 console_demo\r\n$ ";

// After a stop and a continue: the screen as before, the cursor hidden again on the alternate
// screen; then the demo ends and the terminal is as the user had it.
void ExpectBackAsBeforeToTheEnd(PtyProgram& program, const std::string& before) {
  EXPECT_EQ(program.ScreenText(), before);
  EXPECT_FALSE(program.CursorVisible());
  EXPECT_TRUE(program.AlternateScreen());
  program.Send(kEnd);
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
  ExpectTerminalRestored(program);
}

// SIGSTOP (from another shell) or SIGTSTP, the shell writes over the screen (showing the cursor
// or not), SIGCONT: the whole screen comes back as it was, the cursor hidden again. At the end
// the cursor is shown whatever the alternate screen saved with the cursor when a resume
// entered it again while the cursor was hidden.
TEST(TerminalControl, ContinuingAfterAStopRepaintsTheWholeScreen) {
  const std::string stoppedShowingTheCursor = std::string(kStopped) + "\x1b[?25h";
  const StopRow rows[] = {
      {"SIGSTOP, the shell shows the cursor", SIGSTOP, stoppedShowingTheCursor.c_str()},
      {"SIGTSTP, the shell shows the cursor", SIGTSTP, stoppedShowingTheCursor.c_str()},
      {"SIGSTOP, the cursor left as it was", SIGSTOP, kStopped},
      {"SIGCONT without a stop", 0, ""},
  };
  for (const StopRow& row : rows) {
    SCOPED_TRACE(row.label);
    PtyProgram program(DemoOptions());
    ASSERT_TRUE(program.SendAndWait("x"));
    ASSERT_TRUE(program.SendAndWait("\x16"));  // hides the cursor
    ASSERT_FALSE(program.CursorVisible());
    const std::string before = program.ScreenText();
    if (row.stop != 0) {
      program.Signal(row.stop);
    }
    program.WriteAsAnotherProgram(row.shell);
    program.Signal(SIGCONT);
    ASSERT_TRUE(program.WaitForIdle());
    ExpectBackAsBeforeToTheEnd(program, before);
  }
}

// A terminal left non-blocking by another program answers a write it cannot take at once
// with EAGAIN: the frame waits for it instead of being lost. Window changes that nobody reads
// fill the terminal's buffer many times over; once it is read again, the screen is whole.
TEST(TerminalControl, ATerminalLeftNonBlockingGetsEveryFrameWhole) {
  constexpr int kUnreadResizes = 300;
  pty_harness::Options options = DemoOptions();
  options.args = {"-MFcntl", "-e",
                  "fcntl(STDOUT, F_SETFL, fcntl(STDOUT, F_GETFL, 0) | O_NONBLOCK); exec @ARGV",
                  options.path};
  options.path = "/usr/bin/perl";
  PtyProgram program(options);
  ASSERT_TRUE(program.SendAndWait("x"));
  const std::string before = program.ScreenText();
  // Each a whole frame at another place than the last one, which the screen must show: the
  // next change only once the program has taken this one and blocks again, or waits for room
  // to write (where it takes none until the terminal is read).
  const auto resize = [&program](int rows, int columns) {
    const long blocks = program.Blocked().blocks;
    program.SetWindowSize(rows, columns);
    return program.WaitUntilBlocked([blocks](const pty_harness::BlockedIn& now) {
      return now.writing || (now.waiting && now.blocks > blocks);
    });
  };
  for (int i = 0; i < kUnreadResizes; ++i) {
    ASSERT_TRUE(resize(30 + (i % 2), 100 + (i % 2)));
  }
  ASSERT_TRUE(resize(25, 80));
  ASSERT_TRUE(program.SendAndWait("y"));
  EXPECT_EQ(terminal_test::ReadKeyLine(program).count, 2);
  EXPECT_EQ(program.ScreenText().substr(0, 20 * 81), before.substr(0, 20 * 81));
  program.Send(kEnd);
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
}

struct SizeRow {
  const char* label;
  int rows;
  int columns;
  const char* notice;  // nullptr: the screen shows, centred
};

// A window too small gets the notice with the way out, and Esc takes it; any larger window,
// however large, gets the screen, and the program stays small and quick on it.
const SizeRow kSizeRows[] = {
    {"too small", 20, 60, "Finestra di 60x20: troppo piccola per 80x24"},
    {"32768 columns", 25, 32768, nullptr},
    {"40000 rows", 40000, 80, nullptr},
    {"65535 x 65535", 65535, 65535, nullptr},
};

constexpr long kMostKib = 16 * 1024;  // peak memory on any window, whatever its size

TEST(TerminalControl, EveryWindowSizeGetsTheScreenOrTheNotice) {
  for (const SizeRow& row : kSizeRows) {
    SCOPED_TRACE(row.label);
    for (const bool atStart : {false, true}) {
      SCOPED_TRACE(atStart ? "from the start" : "after a resize");
      pty_harness::Options options = DemoOptions();
      if (atStart) {  // the size set on the terminal before the demo starts
        options.args = {"-c",
                        "stty rows " + std::to_string(row.rows) + " cols " +
                            std::to_string(row.columns) + " && exec \"$0\"",
                        options.path};
        options.path = "/bin/sh";
      }
      PtyProgram program(options);
      ASSERT_TRUE(program.WaitForIdle());
      if (!atStart) {
        program.SetWindowSize(row.rows, row.columns);
        ASSERT_TRUE(program.WaitForIdle());
      }
      ASSERT_TRUE(program.SendAndWait("x"));  // keys wait while the notice shows, else count
      if (row.notice != nullptr) {
        EXPECT_NE(RowWith(program, row.notice), 0) << program.ScreenText();
        EXPECT_NE(RowWith(program, "Esc: fine"), 0) << program.ScreenText();
        program.Send("\x1b");
      } else {
        EXPECT_EQ(RowWith(program, "troppo piccola"), 0) << program.ScreenText();
        program.Send(kEnd);
      }
      EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
      EXPECT_LT(program.Usage().ru_maxrss, kMostKib);
      ExpectTerminalRestored(program);
    }
  }
}

// A HOME of its own whose sound configuration is given: ALSA reads ~/.asoundrc.
class SoundHome {
 public:
  explicit SoundHome(const std::string& device) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "calendario-control-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "mkdtemp";
    }
    path_ = pattern;
    std::string text = device;
    const std::string fifo = (path_ / "fifo").string();
    if (const std::size_t at = text.find("FIFO"); at != std::string::npos) {
      mkfifo(fifo.c_str(), 0600);
      text.replace(at, 4, fifo);
    }
    std::ofstream(path_ / ".asoundrc") << text;
  }
  ~SoundHome() { std::filesystem::remove_all(path_); }
  SoundHome(const SoundHome&) = delete;
  SoundHome& operator=(const SoundHome&) = delete;
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

struct SoundRow {
  const char* label;
  const char* device;
};

// Devices that never take the sound, or break while taking it.
const SoundRow kSoundRows[] = {
    {"a FIFO nobody reads",
     "pcm.!default { type file slave.pcm \"null\" file \"FIFO\" format \"raw\" }\n"},
    {"a pipe to a command that has exited",
     "pcm.!default { type file slave.pcm \"null\" file \"| exit 0\" format \"raw\" }\n"},
};

TEST(TerminalControl, ASoundDeviceThatHangsOrBreaksNeverStopsTheProgram) {
  for (const SoundRow& row : kSoundRows) {
    SCOPED_TRACE(row.label);
    const SoundHome home(row.device);
    pty_harness::Options options = DemoOptions();
    pty_harness::SetVariable(options.env, "HOME", home.Path());
    PtyProgram program(options);
    ASSERT_TRUE(program.WaitForIdle());
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(program.SendAndWait(kPlay));
    }
    ASSERT_TRUE(program.SendAndWait("x"));
    EXPECT_EQ(terminal_test::ReadKeyLine(program).count, 4);
    EXPECT_EQ(program.Output().find("ALSA"), std::string::npos) << "nothing printed";
    program.Send(kEnd);
    EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
    ExpectTerminalRestored(program);
  }
}

}  // namespace

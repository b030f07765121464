// Runs a program in a pseudo-terminal and reads its screen as a terminal shows it (through
// libvterm, alternate screen on), for tests of the console on a real terminal. Rows and columns
// count from 1. Waiting is deterministic: the program is started with the console's idle marks
// on (console/terminal/terminal_idle_mark.h), and WaitForIdle sends a ping after what was sent
// before and waits for the mark that counts it, so every byte sent has been handled and all output
// read. Every wait also ends, as a test failure, after a generous timeout, so that nothing hangs.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace pty_harness {

// The environment a program gets unless a test changes it: TERM=xterm-256color,
// LANG=C.UTF-8, the idle marks on, and PATH.
std::vector<std::string> DefaultEnvironment();
// Sets name to value in env ("NAME=value"), or removes it when value is nullopt.
void SetVariable(std::vector<std::string>& env, const std::string& name,
                 const std::optional<std::string>& value);

struct Options {
  std::string path;               // the program to run
  std::vector<std::string> args;  // its arguments, without argv[0]
  std::vector<std::string> env = DefaultEnvironment();
  int rows = 25;
  int columns = 80;
};

// A cell as the terminal shows it. Colours are palette indices (0-15 for SGR 30-37 and
// 90-97), or -1 for the terminal's default colour.
struct ScreenCell {
  std::string glyph;  // UTF-8; a blank for an empty cell
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool underline = false;
  bool reverse = false;
};

// Where the running program stands, from /proc: the system call it is blocked in, whether that
// is a wait with a timeout (a note or the Esc delay), and how many times it has blocked so far.
struct BlockedIn {
  bool waiting = false;  // in ppoll or poll: waiting for input, a signal or a write's room
  bool timed = false;    // ... with a timeout
  bool writing = false;  // ... for room to write (the terminal takes no more for now)
  long blocks = 0;       // voluntary context switches so far
};

// How the program ended.
struct ExitStatus {
  bool exited = false;  // ended by returning or calling exit
  int code = -1;        // its status when exited
  int signal = 0;       // the signal that ended it otherwise
  // The status a shell reports: code, or 128 + signal.
  int ShellStatus() const { return exited ? code : 128 + signal; }
};

class PtyProgram {
 public:
  // Starts the program on a new pseudo-terminal of options.rows x options.columns with a clean
  // signal mask, default signal actions and no core dumps. Sends nothing until the first idle.
  explicit PtyProgram(const Options& options);
  // Kills the program if it still runs and reaps it.
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // Waits until the program blocks for input having handled everything sent so far (the first
  // call: until it first blocks). Fails if it ends first or the timeout passes.
  ::testing::AssertionResult WaitForIdle();
  // Sends bytes as typed keys (as a terminal sends them: "\r" Enter, "\x1b[A" Up).
  void Send(std::string_view bytes);
  // Waits for the next idle mark the program writes, sending no ping: after Send, the moment the
  // program has handled the bytes and blocks again. Fails if it ends first or the timeout passes.
  ::testing::AssertionResult WaitForNextIdleMark();
  // Send, then WaitForIdle.
  ::testing::AssertionResult SendAndWait(std::string_view bytes);
  // Reads what the program writes for the given time, so that a test pacing its keys keeps the
  // program from blocking on a full terminal meanwhile; returns early if the program has ended.
  void ReadOutputFor(std::chrono::nanoseconds time);
  // Changes the window size, as a terminal emulator does (the program gets SIGWINCH).
  void Resize(int rows, int columns);
  // Changes only the size the program sees, leaving the harness's screen as it is: for sizes
  // too large to emulate.
  void SetWindowSize(int rows, int columns);
  // Writes bytes to the terminal as another program on it would (a shell printing "Stopped").
  void WriteAsAnotherProgram(std::string_view bytes);
  // Changes the window size back and forth, reading nothing, until the program is blocked
  // writing to the terminal as on a stalled connection; false if it never blocks.
  bool StallOutput();
  // Where the program stands now; all zero once it has ended.
  BlockedIn Blocked() const;
  // Waits, reading nothing, until done(Blocked()); false after the harness's timeout.
  bool WaitUntilBlocked(const std::function<bool(const BlockedIn&)>& done) const;
  // Stops the terminal's output by flow control, as an XOFF (Ctrl+S) typed in a terminal that
  // honours it does, or starts it again (XON): a program's writes then wait, or fail with
  // EAGAIN when non-blocking, until output is started.
  void FlowControl(bool outputOn);
  // Closes the terminal's master side, as a terminal emulator does when its window closes:
  // the program gets SIGHUP and its terminal reads and writes fail. Nothing more is read.
  void HangUp();
  // Sends a signal to the program.
  void Signal(int number);
  // Waits, reading nothing (the output stays stalled), until the program has ended; false
  // after the timeout. WaitForExit then reads the rest and reaps it.
  bool WaitForEndUnread();
  // Reads the output until the program has ended, reaps it and gives its status; after a
  // timeout the program is killed and a test failure reported.
  ExitStatus WaitForExit();

  // The screen as the terminal shows it now (the alternate screen while it is in use).
  ScreenCell Cell(int row, int column) const;
  // A row as UTF-8 text, blanks kept, one glyph per column.
  std::string RowText(int row) const;
  // All rows, each followed by "\n": handy in failure messages.
  std::string ScreenText() const;
  int CursorRow() const;
  int CursorColumn() const;
  bool CursorVisible() const { return cursorVisible_; }
  bool AlternateScreen() const { return alternateScreen_; }
  int BellCount() const { return bells_; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  // Every byte the program wrote to the terminal so far.
  const std::string& Output() const { return output_; }
  // The terminal's modes now (echo, canonical input ...), as a shell would find them.
  termios Modes() const;
  // How many bytes sent to the program wait unread on the terminal (what a shell after it
  // would read).
  int InputWaiting() const;
  pid_t Pid() const { return pid_; }
  // The processor time (user + system) the running program has used so far; zero once reaped.
  std::chrono::nanoseconds ProcessorTime() const;
  // What the program used over its life (peak resident size in ru_maxrss, KiB; processor
  // times), as wait4 reports it; zeros until WaitForExit has seen it end.
  const rusage& Usage() const { return usage_; }

 private:
  struct Callbacks;

  // Reads what the program wrote until done() or the harness's timeout; false on timeout.
  bool PumpUntil(const std::function<bool()>& done);
  // The same until deadline, on the steady clock.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline);
  void Feed(const char* bytes, std::size_t length);
  void Reap(int waitStatus);

  int master_ = -1;
  int slave_ = -1;  // kept open so that the modes can be read after the program ends
  int pidfd_ = -1;
  pid_t pid_ = -1;
  bool running_ = false;
  ExitStatus status_;
  int rows_;
  int columns_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::string output_;
  std::size_t markScan_ = 0;  // where to look for the next idle mark in output_
  long idleCount_ = -1;       // the ping count of the last idle mark, -1 before the first
  long idleMarks_ = 0;        // idle marks seen so far
  rusage usage_{};
  long pingsSent_ = 0;
  bool endSeen_ = false;
  bool hungUp_ = false;
  bool cursorVisible_ = true;
  bool alternateScreen_ = false;
  int bells_ = 0;
};

// What a program wrote when run without a terminal (standard input /dev/null, standard error to
// a pipe, no controlling terminal) and how it ended; out stays empty unless standard output was
// the pipe that is read.
struct PipedRun {
  ExitStatus status;
  std::string out;
  std::string err;
};
// Where a program run without a terminal writes its standard output: a pipe that is read (the
// usual), /dev/full (every write fails with ENOSPC), a pipe whose reading end is already
// closed (EPIPE, or SIGPIPE), or nowhere: the descriptor closed (EBADF).
enum class StandardOutput { kPipe, kFullDevice, kClosedPipe, kClosed };
// Runs the program that options name in that way, its standard output where says, until it
// ends; a test failure, and the program killed, when it has not ended within the timeout.
PipedRun RunWithoutTerminal(const Options& options, StandardOutput where = StandardOutput::kPipe);

// Expects the terminal as the user had it once the program has ended: alternate screen left,
// cursor shown, echo, line editing, signals and CR translation back on.
void ExpectTerminalRestored(const PtyProgram& program);

}  // namespace pty_harness

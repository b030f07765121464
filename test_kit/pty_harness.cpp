// The pseudo-terminal harness: openpty + fork + exec, a pump that feeds everything the program
// writes into libvterm and watches for the console's idle marks, and the end of the program
// found through a pidfd. The harness keeps its own descriptor on the terminal's slave side, so
// that the modes the program left can still be read after it ended; the end of the output is
// then marked by the harness itself, writing an end mark behind the program's last byte.
#include "test_kit/pty_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <thread>

#include "console/terminal/terminal_idle_mark.h"

namespace pty_harness {

namespace {

constexpr auto kTimeout = std::chrono::seconds(20);  // only ever reached when something hangs
constexpr char kMarkStart[] = "\033]5379;";          // common to the idle mark and the end mark
constexpr char kEndMark[] = "\033]5379;end\033\\";
// Upper bound of one read. A mark can be cut between two reads, which Feed allows for.
constexpr std::size_t kReadChunk = 4096;

using Clock = std::chrono::steady_clock;

// The timeout for poll: a wait of 0.3 ms becomes 1. A deadline that has passed gives 0, a look
// without waiting, because poll takes a negative timeout as "wait for ever".
int MillisecondsLeft(Clock::time_point deadline) {
  // Rounded up: a wait that ends early would look like the deadline reached.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

// argv and envp for execve, built before fork so that the child only execs.
struct ExecArguments {
  // Owns the bytes that argv and envp point into, so it must not grow or change once the pointers
  // are taken.
  std::vector<std::string> strings;
  std::vector<char*> argv;
  std::vector<char*> envp;

  // The strings go in as path, arguments, environment, and argc marks the border: with a path and
  // two arguments argc is 3, so indexes 0 to 2 go to argv and the rest to envp. The pointers are
  // taken in a second pass, after the last insertion that could move the strings.
  explicit ExecArguments(const Options& options) {
    strings.push_back(options.path);
    strings.insert(strings.end(), options.args.begin(), options.args.end());
    const std::size_t argc = strings.size();
    strings.insert(strings.end(), options.env.begin(), options.env.end());
    for (std::size_t i = 0; i < strings.size(); ++i) {
      (i < argc ? argv : envp).push_back(strings[i].data());
    }
    // execve finds the end of both arrays by a null pointer.
    argv.push_back(nullptr);
    envp.push_back(nullptr);
  }
};

// In the child: the signal state of a fresh login, no core files, then the program.
[[noreturn]] void Exec(const ExecArguments& arguments) {
  // Blocked and ignored signals survive execve, so without the two resets the program would
  // inherit whatever the test runner had set.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // The numbers whose action cannot be changed, such as SIGKILL, just make signal fail, which does
  // not matter here.
  for (int number = 1; number < NSIG; ++number) {
    signal(number, SIG_DFL);
  }
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  // The path is used as given, without a search through PATH, and is also the program's argv[0].
  execve(arguments.argv[0], arguments.argv.data(), arguments.envp.data());
  // Reached when execve fails. _exit skips the exit handlers and buffered output copied from the
  // test process; the parent sees exit code 127, the shell's code for a command that was not
  // found.
  _exit(127);
}

// Exactly one of code and signal is filled in, depending on how the process ended; a status of
// neither sort leaves the result at its defaults.
ExitStatus FromWaitStatus(int waitStatus) {
  ExitStatus status;
  if (WIFEXITED(waitStatus)) {
    status.exited = true;
    status.code = WEXITSTATUS(waitStatus);
  } else if (WIFSIGNALED(waitStatus)) {
    status.signal = WTERMSIG(waitStatus);
  }
  return status;
}

// Appends code point c as one to four bytes, the leading byte telling the length. U+00E9 takes the
// second branch and gives C3 A9; U+2500 takes the third and gives E2 94 80.
void AppendUtf8(std::string& text, std::uint32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Palette index of a cell's colour, or -1 both for the terminal's default colour and for one given
// as RGB, which has no index.
int ColourIndex(const VTermColor& colour, bool isDefault) {
  if (isDefault || !VTERM_COLOR_IS_INDEXED(&colour)) {
    return -1;
  }
  return colour.indexed.idx;
}

}  // namespace

std::vector<std::string> DefaultEnvironment() {
  // In a sanitizer build the program's own crash handler must stay the one that runs, since
  // restoring the terminal after a crash is what the tests check; elsewhere this is inert.
  std::vector<std::string> env = {
      "TERM=xterm-256color", "LANG=C.UTF-8", std::string(console::kIdleMarkVariable) + "=1",
      "PATH=/usr/bin:/bin",
      "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0",
      // A sound device that takes every tone (null_sound.conf): a tone, not the bell, whatever
      // sound the machine has.
      "ALSA_CONFIG_PATH=" CALENDARIO_NULL_SOUND_CONFIG};
  // The program's today must be the test's today, so a caller's time zone goes along.
  if (const char* zone = std::getenv("TZ"); zone != nullptr) {
    env.push_back(std::string("TZ=") + zone);
  }
  return env;
}

void SetVariable(std::vector<std::string>& env, const std::string& name,
                 const std::optional<std::string>& value) {
  // The old entries go first, so a name cannot appear twice; without a value the variable ends up
  // unset. The "=" in the comparison keeps longer names: setting TERM leaves TERMINFO alone.
  std::erase_if(env, [&](const std::string& entry) { return entry.starts_with(name + "="); });
  if (value) {
    env.push_back(name + "=" + *value);
  }
}

// libvterm's callbacks, with the harness as their user data.
struct PtyProgram::Callbacks {
  static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* program = static_cast<PtyProgram*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) {
      program->cursorVisible_ = value->boolean != 0;
    } else if (prop == VTERM_PROP_ALTSCREEN) {
      program->alternateScreen_ = value->boolean != 0;
    }
    return 1;
  }
  static int Bell(void* user) {
    ++static_cast<PtyProgram*>(user)->bells_;
    return 1;
  }
  // Replies the terminal owes the program (cursor reports and the like).
  static void Output(const char* bytes, std::size_t length, void* user) {
    // Runs inside Feed, when vterm_input_write meets a request. What is written to the master
    // arrives as the program's input, just like typed keys.
    const int master = static_cast<PtyProgram*>(user)->master_;
    std::size_t written = 0;
    while (written < length) {
      const ssize_t n = write(master, bytes + written, length - written);
      if (n <= 0 && errno != EINTR && errno != EAGAIN) {
        return;
      }
      // A failed write returns -1, which must not move the position back; the loop then tries the
      // same bytes again.
      written += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
  }
};

PtyProgram::PtyProgram(const Options& options) : rows_(options.rows), columns_(options.columns) {
  vterm_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, Callbacks::Output, this);
  screen_ = vterm_obtain_screen(vterm_);
  // Static because libvterm keeps the pointer, not a copy of the table.
  static const VTermScreenCallbacks kScreenCallbacks = {
      .damage = nullptr,
      .moverect = nullptr,
      .movecursor = nullptr,
      .settermprop = Callbacks::SetTermProp,
      .bell = Callbacks::Bell,
      .resize = nullptr,
      .sb_pushline = nullptr,
      .sb_popline = nullptr,
  };
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  // Without this libvterm has no second buffer and refuses the switch, so SetTermProp would not
  // hear of the alternate screen. The reset comes after the callbacks are set, so that the
  // properties it announces reach them.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    ADD_FAILURE() << "openpty: " << std::strerror(errno);
    return;
  }
  // The program must not inherit these two. A copy of the master in its hands would keep the
  // terminal alive after HangUp closes ours. The copies login_tty makes as descriptors 0-2 do not
  // carry the flag.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // Lets Send and Output notice a full input queue instead of blocking in write. The slave side is
  // a separate open file, so the program's own descriptors stay blocking.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  const ExecArguments arguments(options);
  pid_ = fork();
  if (pid_ == 0) {
    login_tty(slave_);  // new session, the terminal as controlling terminal and fds 0-2
    Exec(arguments);
  }
  if (pid_ < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return;
  }
  running_ = true;
  // A pidfd becomes readable when the process ends, so one poll can wait for output and for the
  // end together.
  pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  if (pidfd_ < 0) {
    ADD_FAILURE() << "pidfd_open: " << std::strerror(errno);
  }
}

PtyProgram::~PtyProgram() {
  // A program still running is killed and then reaped, so that a test that stopped early leaves
  // neither a process nor a zombie behind.
  if (running_) {
    kill(pid_, SIGKILL);
    int waitStatus = 0;
    waitpid(pid_, &waitStatus, 0);
  }
  for (const int fd : {master_, slave_, pidfd_}) {
    if (fd >= 0) {
      close(fd);
    }
  }
  vterm_free(vterm_);
}

// Hands the bytes to the emulator, keeps them in output_ and picks the marks out of them.
// markScan_ is where the search resumes, so that a mark split over several reads is found once and
// counted once.
void PtyProgram::Feed(const char* bytes, std::size_t length) {
  vterm_input_write(vterm_, bytes, length);
  output_.append(bytes, length);
  // Without the closing zero byte, 7 bytes. If 100 bytes of output hold no further mark, the next
  // search starts at 93, early enough for a start that is cut off at the end.
  const std::size_t startLength = sizeof kMarkStart - 1;
  for (;;) {
    const std::size_t start = output_.find(kMarkStart, markScan_);
    if (start == std::string::npos) {
      // Keep a partial mark at the end in view for the next read.
      markScan_ = output_.size() > startLength ? output_.size() - startLength : 0;
      return;
    }
    const std::size_t end = output_.find(console::kIdleMarkEnd, start);
    if (end == std::string::npos) {
      // The mark has begun but its end is not in yet: the next call looks at it again from its
      // first byte.
      markScan_ = start;
      return;
    }
    const std::string body = output_.substr(start + startLength, end - start - startLength);
    constexpr std::string_view kIdle = "idle;";
    if (body == "end") {
      endSeen_ = true;
      output_.erase(start);  // nothing of the program's can follow it
      markScan_ = output_.size();
      return;
    }
    if (body.starts_with(kIdle)) {
      // The number is the count of pings the program reports: a body of "idle;3" gives 3. The
      // maximum keeps the count from falling, while idleMarks_ counts the marks themselves,
      // whatever their number.
      idleCount_ = std::max(idleCount_, std::stol(body.substr(kIdle.size())));
      ++idleMarks_;
    }
    markScan_ = end + sizeof console::kIdleMarkEnd - 1;
  }
}

// Called once wait4 has collected the program. Output may still be on its way, so endSeen_
// normally follows later, when Feed meets the end mark written here.
void PtyProgram::Reap(int waitStatus) {
  running_ = false;
  status_ = FromWaitStatus(waitStatus);
  if (hungUp_) {
    endSeen_ = true;  // nothing can be read any more
    return;
  }
  // Behind everything the program wrote: once this comes out, all its output is in.
  const ssize_t written = write(slave_, kEndMark, sizeof kEndMark - 1);
  if (written != static_cast<ssize_t>(sizeof kEndMark - 1)) {
    ADD_FAILURE() << "cannot mark the end of the output";
    endSeen_ = true;
  }
}

bool PtyProgram::PumpUntil(const std::function<bool()>& done) {
  return PumpUntil(done, Clock::now() + kTimeout);
}

// True as soon as done() holds, which is tested before the first wait and again after each round
// of at most one chunk. False when the deadline passes, poll fails, or the program has ended and
// its output is all in.
bool PtyProgram::PumpUntil(const std::function<bool()>& done, Clock::time_point deadline) {
  while (!done()) {
    if (!running_ && endSeen_) {
      return false;  // nothing more will come
    }
    pollfd fds[2] = {{master_, POLLIN, 0}, {pidfd_, POLLIN, 0}};
    // Once the program is reaped the pidfd is left out: it stays readable, and poll would return
    // at once every time instead of waiting for the remaining output.
    const int ready = poll(fds, running_ ? 2 : 1, MillisecondsLeft(deadline));
    if (ready == 0) {
      return false;
    }
    if (ready < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if ((fds[0].revents & POLLIN) != 0) {
      char buffer[kReadChunk];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n > 0) {
        Feed(buffer, static_cast<std::size_t>(n));
      }
    }
    if (running_ && (fds[1].revents & POLLIN) != 0) {
      int waitStatus = 0;
      // Collects the exit status and the resource usage in one call; WNOHANG keeps the pump from
      // blocking here.
      if (wait4(pid_, &waitStatus, WNOHANG, &usage_) == pid_) {
        Reap(waitStatus);
      }
    }
  }
  return true;
}

::testing::AssertionResult PtyProgram::WaitForIdle() {
  // Until a first mark has come, idleCount_ is negative and any mark will do. After that a ping is
  // sent behind the keys already queued, and the mark must count it: with two pings sent before,
  // the wait is for a count of 3. A mark written before the program got to those keys has a lower
  // count and cannot end the wait early.
  long target = 0;
  if (idleCount_ >= 0) {
    Send(console::kIdlePing);
    target = ++pingsSent_;
  }
  if (PumpUntil([&] { return idleCount_ >= target; })) {
    return ::testing::AssertionSuccess();
  }
  if (!running_) {
    return ::testing::AssertionFailure() << "the program ended (status " << status_.ShellStatus()
                                         << ") instead of waiting for input; its output:\n"
                                         << output_;
  }
  return ::testing::AssertionFailure() << "the program did not become idle; screen:\n"
                                       << ScreenText();
}

::testing::AssertionResult PtyProgram::WaitForNextIdleMark() {
  // Sends nothing and goes by the number of marks, not their count, so it suits a wake-up that no
  // input caused. Marks fed before the call do not satisfy it.
  const long target = idleMarks_ + 1;
  if (PumpUntil([&] { return idleMarks_ >= target; })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no idle mark came; screen:\n" << ScreenText();
}

// Returns when the terminal has taken the bytes, not when the program has acted on them;
// WaitForIdle tells that. One deadline covers the whole text.
void PtyProgram::Send(std::string_view bytes) {
  const Clock::time_point deadline = Clock::now() + kTimeout;
  while (!bytes.empty() && running_) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) {
      ADD_FAILURE() << "cannot write to the terminal: " << std::strerror(errno);
      return;
    }
    // The input queue is full: read what the program writes meanwhile so it can go on.
    pollfd fds[1] = {{master_, POLLIN | POLLOUT, 0}};
    if (poll(fds, 1, MillisecondsLeft(deadline)) == 0) {
      ADD_FAILURE() << "the program does not read its input";
      return;
    }
    if ((fds[0].revents & POLLIN) != 0) {
      char buffer[kReadChunk];
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got > 0) {
        Feed(buffer, static_cast<std::size_t>(got));
      }
    }
  }
}

::testing::AssertionResult PtyProgram::SendAndWait(std::string_view bytes) {
  Send(bytes);
  return WaitForIdle();
}

void PtyProgram::ReadOutputFor(std::chrono::nanoseconds time) {
  // The condition is never met, so the pump runs until the time is over, or returns sooner if the
  // program has ended and its output is complete.
  PumpUntil([] { return false; }, Clock::now() + std::chrono::duration_cast<Clock::duration>(time));
}

void PtyProgram::Resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  // The emulator changes size before the program hears of it, so that what the program draws for
  // the new size lands on a grid of that size.
  vterm_set_size(vterm_, rows, columns);
  SetWindowSize(rows, columns);
}

void PtyProgram::SetWindowSize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // The kernel sends SIGWINCH to the foreground process group if the size differs from the last
  // one. The emulator keeps its size, which StallOutput relies on.
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtyProgram::WriteAsAnotherProgram(std::string_view bytes) {
  const ssize_t written = write(slave_, bytes.data(), bytes.size());
  if (written != static_cast<ssize_t>(bytes.size())) {
    ADD_FAILURE() << "cannot write to the terminal as another program";
  }
}

namespace {

// Whether process pid is inside a write(2) that has not returned (x86-64 and AArch64 numbers).
bool InWrite(pid_t pid) {
  // The first field is the number of the system call the process is in. For a process that is
  // running the file holds a word instead, the read fails and the answer is false.
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  file >> number;
#if defined(__x86_64__)
  constexpr long kWrite = 1;
#else
  constexpr long kWrite = 64;
#endif
  return file && number == kWrite;
}

}  // namespace

// Provokes redraws by resizing while nobody reads the master, until the terminal's queue is full
// and the program hangs in write. False if that does not happen within the given number of
// resizes.
bool PtyProgram::StallOutput() {
  constexpr int kMostResizes = 2000;
  constexpr auto kSettle = std::chrono::milliseconds(5);
  for (int i = 0; i < kMostResizes && running_; ++i) {
    // Alternates between two heights, for example 25 and 26 rows, because setting an unchanged
    // size raises no signal.
    SetWindowSize(rows_ + i % 2, columns_);
    // Blocked for good only if it stays in the same write.
    for (int look = 0; look < 4 && InWrite(pid_); ++look) {
      std::this_thread::sleep_for(kSettle);
      // The fourth look in a row that found the program in a write, at about 0, 5, 10 and 15 ms.
      // The real size is put back, so terminal and emulator agree again.
      if (look == 3) {
        SetWindowSize(rows_, columns_);
        return true;
      }
    }
    std::this_thread::sleep_for(kSettle);
  }
  return false;
}

BlockedIn PtyProgram::Blocked() const {
  BlockedIn blocked;
  const std::string proc = "/proc/" + std::to_string(pid_);
  std::ifstream call(proc + "/syscall");
  long number = -1;
  call >> number;
  std::vector<std::string> arguments;
  for (std::string argument; arguments.size() < 3 && call >> argument;) {
    arguments.push_back(argument);
  }
#if defined(__x86_64__)
  constexpr long kPpoll = 271;
  constexpr long kPoll = 7;
#else
  constexpr long kPpoll = 73;
  constexpr long kPoll = -2;  // none: poll goes through ppoll
#endif
  blocked.waiting = arguments.size() == 3 && (number == kPpoll || number == kPoll);
  if (blocked.waiting) {
    // ppoll's third argument points to its timeout, poll's is the milliseconds (-1: none); a
    // wait on one descriptor alone is the wait for room to write.
    blocked.timed = number == kPpoll ? arguments[2] != "0x0" : arguments[2] != "0xffffffffffffffff";
    blocked.writing = arguments[1] == "0x1";
  }
  std::ifstream status(proc + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("voluntary_ctxt_switches:")) {
      blocked.blocks = std::stol(line.substr(line.find(':') + 1));
    }
  }
  return blocked;
}

bool PtyProgram::WaitUntilBlocked(const std::function<bool(const BlockedIn&)>& done) const {
  const Clock::time_point deadline = Clock::now() + kTimeout;
  while (Clock::now() < deadline) {
    if (done(Blocked())) {
      return true;
    }
    std::this_thread::yield();
  }
  return false;
}

void PtyProgram::FlowControl(bool outputOn) {
  tcflow(slave_, outputOn ? TCOON : TCOOFF);
}

void PtyProgram::HangUp() {
  if (master_ >= 0) {
    // Closing the master hangs the terminal up, even though the harness still holds the slave.
    // hungUp_ tells Reap not to write an end mark that could not be read back.
    close(master_);
    master_ = -1;  // poll skips it from now on
  }
  hungUp_ = true;
}

void PtyProgram::Signal(int number) {
  // Once the program is reaped its number may belong to another process, so nothing is sent then.
  if (running_) {
    kill(pid_, number);
  }
}

// Watches the pidfd alone and leaves the output in the terminal. The program is not reaped either:
// running_ stays true until a later pump, such as WaitForExit, collects status and output.
bool PtyProgram::WaitForEndUnread() {
  if (!running_) {
    return true;
  }
  const Clock::time_point deadline = Clock::now() + kTimeout;
  for (;;) {
    pollfd fd{pidfd_, POLLIN, 0};
    const int ready = poll(&fd, 1, MillisecondsLeft(deadline));
    if (ready > 0) {
      return true;
    }
    if (ready == 0 || errno != EINTR) {
      return false;
    }
  }
}

ExitStatus PtyProgram::WaitForExit() {
  // Both conditions count: the first gives the status, the second means that the screen and
  // output_ hold everything the program wrote. After a timeout the kill lets the second pump
  // finish, and the status shows the signal.
  if (!PumpUntil([&] { return !running_ && endSeen_; })) {
    ADD_FAILURE() << "the program did not end; screen:\n" << ScreenText();
    kill(pid_, SIGKILL);
    PumpUntil([&] { return !running_ && endSeen_; });
  }
  return status_;
}

ScreenCell PtyProgram::Cell(int row, int column) const {
  VTermScreenCell cell{};
  // Rows and columns count from 1 here and from 0 in libvterm.
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  ScreenCell result;
  // A cell can hold a base character and combining marks; the list ends at a zero or when the
  // array is full.
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    AppendUtf8(result.glyph, cell.chars[i]);
  }
  if (result.glyph.empty()) {
    // An empty cell reads as a blank, so that RowText keeps later columns in place.
    result.glyph.push_back(' ');
  }
  result.foreground = ColourIndex(cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg));
  result.background = ColourIndex(cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg));
  result.bold = cell.attrs.bold != 0;
  result.underline = cell.attrs.underline != 0;
  result.reverse = cell.attrs.reverse != 0;
  return result;
}

std::string PtyProgram::RowText(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) {
    text += Cell(row, column).glyph;
  }
  return text;
}

std::string PtyProgram::ScreenText() const {
  std::string text;
  for (int row = 1; row <= rows_; ++row) {
    text += RowText(row) + "\n";
  }
  return text;
}

int PtyProgram::CursorRow() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.row + 1;
}

int PtyProgram::CursorColumn() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return position.col + 1;
}

// Processor time used so far by all threads of the program, 0 once it has been reaped. The
// difference between two readings shows whether it waits idly or spins.
std::chrono::nanoseconds PtyProgram::ProcessorTime() const {
  clockid_t clock{};
  timespec used{};
  if (!running_ || clock_getcpuclockid(pid_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    return std::chrono::nanoseconds(0);
  }
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

termios PtyProgram::Modes() const {
  termios modes{};
  // Asks through the harness's own slave descriptor. If the call fails all flags stay 0, which
  // ExpectTerminalRestored reports as modes not restored.
  tcgetattr(slave_, &modes);
  return modes;
}

int PtyProgram::InputWaiting() const {
  int waiting = 0;
  ioctl(slave_, FIONREAD, &waiting);
  return waiting;
}

PipedRun RunWithoutTerminal(const Options& options, StandardOutput where) {
  PipedRun run;
  int out[2];
  int err[2];
  // Close-on-exec keeps the spare pipe ends out of the program; the copies dup2 makes below stay
  // open in it.
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return run;
  }
  if (where == StandardOutput::kClosedPipe) {
    close(out[0]);  // nobody will read: the first write meets a closed pipe
    out[0] = -1;
  }
  const ExecArguments arguments(options);
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();  // no controlling terminal, even when the tests run from one
    // Standard input is at its end from the first read.
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    if (where == StandardOutput::kFullDevice) {
      const int full = open("/dev/full", O_WRONLY);
      dup2(full, STDOUT_FILENO);
      close(full);
    } else if (where == StandardOutput::kClosed) {
      close(STDOUT_FILENO);
    } else {
      dup2(out[1], STDOUT_FILENO);
    }
    dup2(err[1], STDERR_FILENO);
    Exec(arguments);
  }
  // The parent's copies of the write ends must go, or the reads below would not see the end of the
  // output when the program exits.
  close(out[1]);
  close(err[1]);
  const Clock::time_point deadline = Clock::now() + kTimeout;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};  // a negative fd is left out
  std::string* texts[2] = {&run.out, &run.err};
  // Both pipes are drained together: reading one to its end first could leave the program blocked
  // on the other once that is full.
  while ((fds[0].fd >= 0 || fds[1].fd >= 0) && poll(fds, 2, MillisecondsLeft(deadline)) > 0) {
    for (int i = 0; i < 2; ++i) {
      // Not just POLLIN: a closed pipe may report only a hang-up, and the read then returns 0 and
      // retires the descriptor.
      if (fds[i].revents == 0) {
        continue;
      }
      char buffer[kReadChunk];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
      }
    }
  }
  if (fds[0].fd >= 0 || fds[1].fd >= 0) {
    ADD_FAILURE() << "the program did not end";
    // The waitpid below has no timeout, so a program that overran the deadline must be killed
    // first.
    kill(pid, SIGKILL);
  }
  for (const int fd : {fds[0].fd, fds[1].fd}) {
    if (fd >= 0) {
      close(fd);
    }
  }
  int waitStatus = 0;
  waitpid(pid, &waitStatus, 0);
  run.status = FromWaitStatus(waitStatus);
  return run;
}

// Meant for after WaitForExit, since the first two checks know only the output fed so far. The
// modes are those of an ordinary shell line: echo, line editing, signal keys, and Enter's carriage
// return read as a newline.
void ExpectTerminalRestored(const PtyProgram& program) {
  EXPECT_FALSE(program.AlternateScreen());
  EXPECT_TRUE(program.CursorVisible());
  const termios modes = program.Modes();
  EXPECT_NE(modes.c_lflag & ECHO, 0u);
  EXPECT_NE(modes.c_lflag & ICANON, 0u);
  EXPECT_NE(modes.c_lflag & ISIG, 0u);
  EXPECT_NE(modes.c_iflag & ICRNL, 0u);
}

}  // namespace pty_harness

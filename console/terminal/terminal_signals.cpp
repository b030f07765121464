// The signal handlers of the terminal device. Everything a handler touches lives in static
// storage set up before the handlers are installed: the terminating signal seen, the terminal
// settings to restore and the reset bytes to write after a crash.
#include "console/terminal/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace console {

namespace {

constexpr std::array kTerminating = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array kCrashes = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kResetCapacity = 256;  // rmcup, cnorm, sgr0 and rmkx fit many times over

volatile sig_atomic_t termination = 0;
termios savedSettings;
char resetBytes[kResetCapacity];
volatile sig_atomic_t resetLength = 0;

std::array<struct sigaction, kTerminating.size()> oldTerminating;
std::array<struct sigaction, kCrashes.size()> oldCrashes;

extern "C" void RecordTermination(int number) {
  termination = number;
}

// Only async-signal-safe calls: write, tcsetattr, then the signal again under its default
// action (SA_RESETHAND put it back); it is delivered when the handler returns.
extern "C" void ResetAfterCrash(int number) {
  const int savedErrno = errno;
  const auto length = static_cast<std::size_t>(resetLength);
  std::size_t written = 0;
  while (written < length) {
    const ssize_t n = write(STDOUT_FILENO, resetBytes + written, length - written);
    if (n <= 0) {
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
  errno = savedErrno;
  raise(number);
}

void Install(int number, void (*handler)(int), int flags, struct sigaction& old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;  // no SA_RESTART: the wait must see EINTR
  sigaction(number, &action, &old);
}

}  // namespace

TerminalSignals::TerminalSignals(const termios& saved) {
  savedSettings = saved;
  termination = 0;
  resetLength = 0;
  sigemptyset(&wakeUps_);
  sigaddset(&wakeUps_, SIGWINCH);
  for (const int number : kTerminating) {
    sigaddset(&wakeUps_, number);
  }
  sigprocmask(SIG_BLOCK, &wakeUps_, &oldMask_);
  waitMask_ = oldMask_;
  sigdelset(&waitMask_, SIGWINCH);
  for (const int number : kTerminating) {
    sigdelset(&waitMask_, number);
  }
  for (std::size_t i = 0; i < kTerminating.size(); ++i) {
    Install(kTerminating[i], RecordTermination, 0, oldTerminating[i]);
  }
  for (std::size_t i = 0; i < kCrashes.size(); ++i) {
    Install(kCrashes[i], ResetAfterCrash, SA_RESETHAND | SA_NODEFER, oldCrashes[i]);
  }
}

TerminalSignals::~TerminalSignals() {
  for (std::size_t i = 0; i < kCrashes.size(); ++i) {
    sigaction(kCrashes[i], &oldCrashes[i], nullptr);
  }
  for (std::size_t i = 0; i < kTerminating.size(); ++i) {
    sigaction(kTerminating[i], &oldTerminating[i], nullptr);
  }
  // A terminating signal that came in after the last wait stays pending and acts now, under
  // the old handlers, as it would have without the device.
  sigprocmask(SIG_SETMASK, &oldMask_, nullptr);
}

void TerminalSignals::SetResetString(const std::string& bytes) {
  resetLength = 0;
  const std::size_t length = std::min(bytes.size(), kResetCapacity);
  std::memcpy(resetBytes, bytes.data(), length);
  resetLength = static_cast<sig_atomic_t>(length);
}

int TerminalSignals::Termination() {
  return termination;
}

bool TerminalSignals::WakeUpPending() const {
  sigset_t pending;
  sigpending(&pending);
  for (int number = 1; number < NSIG; ++number) {
    if (sigismember(&wakeUps_, number) == 1 && sigismember(&pending, number) == 1) {
      return true;
    }
  }
  return false;
}

void TerminalSignals::EndBy(int number) {
  signal(number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  raise(number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

}  // namespace console

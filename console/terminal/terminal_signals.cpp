// The signal handlers of the terminal device. Everything a handler touches lives in static
// storage filled in before the first handler is installed: the ending signal seen, the
// terminal settings to restore, the reset bytes, the watchdog's timer and the self-pipe that
// wakes the wait. Handlers make only async-signal-safe calls.
#include "console/terminal/terminal_signals.h"

#include <fcntl.h>
#include <sys/signalfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace console {

namespace {

// Signals whose default action ends the process and that say "stop now" rather than "this
// code is broken": the program ends by them, terminal restored. SIGALRM is among them and is
// also the watchdog's own signal, told apart by its origin.
constexpr std::array kEnding = {SIGTERM,   SIGHUP,  SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                                SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,   SIGPWR,  SIGSTKFLT};
// Let through only inside the wait.
constexpr std::array kWakeUps = {SIGWINCH, SIGCONT};

// How long a handler goes on writing the reset bytes to a terminal that takes them slowly.
constexpr long kResetWriteNanoseconds = 100'000'000;
// How long the program has to end by itself once an ending signal came, before the watchdog
// restores the terminal and ends it: a note or a stalled write can hold it up that long.
constexpr long kGraceNanoseconds = 100'000'000;
// Enough for the crash handler and what it calls, whatever SIGSTKSZ says.
constexpr std::size_t kAlternateStackBytes = 64 * 1024;

volatile sig_atomic_t termination = 0;
volatile sig_atomic_t windowChanged = 0;
volatile sig_atomic_t continued = 0;
// Set once a stop has given the terminal back: the continue that follows must enter the modes
// again.
volatile sig_atomic_t modesLeft = 0;
termios savedSettings;
// The reset bytes, as long as the description makes them; replaced only with every handler
// kept out (SetResetBytes).
char* resetBytes = nullptr;
std::size_t resetLength = 0;
timer_t watchdog;
bool watchdogCreated = false;
// The self-pipe: an ending signal writes a byte to it, so that the wait, which polls it too,
// never blocks past one, with no signal mask to change around the wait.
int wakePipe[2] = {-1, -1};
// Readable while a SIGTSTP waits, always blocked, to be let through (the wait's stop).
int stopSignals = -1;
alignas(16) char alternateStack[kAlternateStackBytes];

struct OldAction {
  int number;
  struct sigaction action;
};
std::vector<OldAction> oldActions;
stack_t oldStack;

// Every real-time signal and every one in kEnding.
std::vector<int> EndingSignals() {
  std::vector<int> numbers(kEnding.begin(), kEnding.end());
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
    numbers.push_back(number);
  }
  return numbers;
}

// Milliseconds from now until deadline (CLOCK_MONOTONIC), 0 once it has passed.
int MillisecondsUntil(const timespec& deadline) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long left =
      (deadline.tv_sec - now.tv_sec) * 1000L + (deadline.tv_nsec - now.tv_nsec) / 1000000L;
  return left > 0 ? static_cast<int>(left) : 0;
}

// Writes all the reset bytes, in as many pieces as the terminal takes, until they are out or
// kResetWriteNanoseconds have passed (a terminal that stays stalled keeps the rest).
void WriteResetBytes() {
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_nsec += kResetWriteNanoseconds;
  if (deadline.tv_nsec >= 1'000'000'000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1'000'000'000L;
  }
  std::size_t written = 0;
  while (written < resetLength) {
    const ssize_t n = write(STDOUT_FILENO, resetBytes + written, resetLength - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) {
      return;  // the terminal is gone
    }
    const int left = MillisecondsUntil(deadline);
    if (left == 0) {
      return;
    }
    pollfd output{STDOUT_FILENO, POLLOUT, 0};
    poll(&output, 1, left);
  }
}

// Takes the terminal back from wherever the program stands: what was written but not yet sent
// is discarded (on a stalled terminal it never would be), output stopped by flow control
// (XOFF) is started again, or not a byte would go out, the reset bytes go out with a deadline,
// and the modes are set without waiting for output.
void RestoreFromHandler() {
  tcflush(STDOUT_FILENO, TCOFLUSH);
  tcflow(STDOUT_FILENO, TCOON);
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags >= 0) {
    fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  }
  WriteResetBytes();
  if (flags >= 0) {
    fcntl(STDOUT_FILENO, F_SETFL, flags);  // the descriptor is shared with the shell
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
}

// The keys still waiting on the terminal were typed for the program, which is ending: they are
// dropped, not left for the shell to read as its next command line. Only in the foreground,
// where the terminal takes it without stopping the process.
void DropKeysLeft() {
  if (tcgetpgrp(STDIN_FILENO) == getpgrp()) {
    tcflush(STDIN_FILENO, TCIFLUSH);
  }
}

// The set of one signal.
sigset_t Only(int number) {
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  return only;
}

// Ends the process by number from a handler: default action, unblocked, raised.
void EndFromHandler(int number) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(number, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  raise(number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

void RecordTermination(int number) {
  if (termination != 0) {
    return;
  }
  termination = number;
  if (wakePipe[1] >= 0) {
    const char byte = 0;
    const ssize_t written = write(wakePipe[1], &byte, 1);
    static_cast<void>(written);  // a full pipe already wakes the wait
  }
  if (watchdogCreated) {
    itimerspec once{};
    once.it_value.tv_nsec = kGraceNanoseconds;
    timer_settime(watchdog, 0, &once, nullptr);
  }
}

extern "C" void OnEndingSignal(int number, siginfo_t* info, void* /*context*/) {
  const int savedErrno = errno;
  if (number == SIGALRM && info != nullptr && info->si_code == SI_TIMER) {
    // The grace period is over and the program has not ended: end it here.
    RestoreFromHandler();
    DropKeysLeft();
    EndFromHandler(termination != 0 ? termination : SIGALRM);
  } else {
    RecordTermination(number);
  }
  errno = savedErrno;
}

// SA_RESETHAND has made the action the default and SA_NODEFER leaves the signal unblocked, so
// raise ends the process right here, before the handler could return.
extern "C" void OnCrash(int number) {
  RestoreFromHandler();
  DropKeysLeft();
  raise(number);
}

extern "C" void OnWindowChange(int /*number*/) {
  windowChanged = 1;
}

extern "C" void OnContinue(int /*number*/) {
  continued = 1;
}

// Takes a pending SIGALRM off the blocked process: the watchdog's is dropped, anyone else's
// recorded as the ending signal it is.
void DropWatchdogSignal() {
  sigset_t alarm;
  sigemptyset(&alarm);
  sigaddset(&alarm, SIGALRM);
  const timespec now{};
  siginfo_t info{};
  if (sigtimedwait(&alarm, &info, &now) == SIGALRM && info.si_code != SI_TIMER &&
      termination == 0) {
    termination = SIGALRM;
  }
}

void Install(int number, struct sigaction action) {
  OldAction old{number, {}};
  if (sigaction(number, &action, &old.action) == 0) {
    oldActions.push_back(old);
  }
}

struct sigaction Action(void (*handler)(int), int flags, const sigset_t& mask) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = mask;
  action.sa_flags = flags;
  return action;
}

}  // namespace

TerminalSignals::TerminalSignals(const termios& saved) {
  savedSettings = saved;
  resetLength = 0;
  termination = 0;
  windowChanged = 0;
  continued = 0;
  modesLeft = 0;
  oldActions.clear();

  if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    wakePipe[0] = wakePipe[1] = -1;
  }
  const sigset_t stop = Only(SIGTSTP);
  stopSignals = signalfd(-1, &stop, SFD_NONBLOCK | SFD_CLOEXEC);
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGALRM;
  watchdogCreated = timer_create(CLOCK_MONOTONIC, &event, &watchdog) == 0;

  const std::vector<int> ending = EndingSignals();
  // One block for every old action (the ending signals, the crashes, SIGPIPE, the two
  // wake-ups and the stop), not a chain of ever larger ones.
  oldActions.reserve(ending.size() + kCrashSignals.size() + 1 + kWakeUps.size() + 1);
  sigset_t wakeUps;
  sigemptyset(&wakeUps);
  for (const int number : kWakeUps) {
    sigaddset(&wakeUps, number);
  }
  quiet_ = wakeUps;
  for (const int number : ending) {
    sigaddset(&quiet_, number);
  }
  sigaddset(&quiet_, SIGTSTP);
  sigaddset(&wakeUps, SIGTSTP);
  sigprocmask(SIG_BLOCK, &wakeUps, &oldMask_);
  runMask_ = oldMask_;
  for (const int number : kWakeUps) {
    sigaddset(&runMask_, number);
  }
  sigaddset(&runMask_, SIGTSTP);  // always: only the wait's stop lets it through
  waitMask_ = oldMask_;
  sigaddset(&waitMask_, SIGTSTP);
  for (const int number : ending) {
    sigdelset(&runMask_, number);  // they must reach a program blocked in a write
    sigdelset(&waitMask_, number);
  }
  for (const int number : kWakeUps) {
    sigdelset(&waitMask_, number);
  }
  for (const int number : kCrashSignals) {
    sigdelset(&runMask_, number);
    sigdelset(&waitMask_, number);
  }

  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, &oldStack);

  // The handlers of the ending signals keep the others out while they run. SA_RESTART lets a
  // read or write under way go on after a handler; ppoll returns on a signal whatever it says.
  struct sigaction endingAction {};
  endingAction.sa_sigaction = OnEndingSignal;
  endingAction.sa_mask = quiet_;
  endingAction.sa_flags = SA_SIGINFO | SA_RESTART;
  for (const int number : ending) {
    Install(number, endingAction);
  }
  sigset_t none;
  sigemptyset(&none);
  for (const int number : kCrashSignals) {
    Install(number, Action(OnCrash, SA_RESETHAND | SA_NODEFER | SA_ONSTACK, none));
  }
  Install(SIGPIPE, Action(SIG_IGN, 0, none));
  Install(SIGWINCH, Action(OnWindowChange, SA_RESTART, quiet_));
  Install(SIGCONT, Action(OnContinue, SA_RESTART, quiet_));
  // The stop keeps its own action, a stop by the kernel, always blocked: the wait lets the
  // very SIGTSTP that came through once the terminal is given back (Stop).
  Install(SIGTSTP, Action(SIG_DFL, 0, none));
  sigprocmask(SIG_SETMASK, &runMask_, nullptr);
}

TerminalSignals::~TerminalSignals() {
  // The watchdog is disarmed while its signal can still be taken, so that it cannot fire once
  // the signals are blocked; one it sent meanwhile, still pending, is dropped.
  if (watchdogCreated) {
    const itimerspec disarmed{};
    timer_settime(watchdog, 0, &disarmed, nullptr);
  }
  sigprocmask(SIG_BLOCK, &quiet_, nullptr);
  if (watchdogCreated) {
    DropWatchdogSignal();
    timer_delete(watchdog);
    watchdogCreated = false;
  }
  for (int& end : wakePipe) {
    if (end >= 0) {
      close(end);
      end = -1;
    }
  }
  if (stopSignals >= 0) {
    close(stopSignals);
    stopSignals = -1;
  }
  for (auto old = oldActions.rbegin(); old != oldActions.rend(); ++old) {
    sigaction(old->number, &old->action, nullptr);
  }
  oldActions.clear();
  sigaltstack(&oldStack, nullptr);
  delete[] resetBytes;  // no handler of this device is left to write them
  resetBytes = nullptr;
  resetLength = 0;
  // A signal still blocked and pending acts now, under the old handlers, as it would have
  // without the device; one already recorded is RunOnTerminal's to act on.
  sigprocmask(SIG_SETMASK, &oldMask_, nullptr);
}

void TerminalSignals::SetResetBytes(const std::string& bytes) {
  // Every handler that writes them (the ending ones' watchdog, crashes, the stop) is kept out,
  // as far as they can be blocked; a crash in between would be a crash in this copy.
  sigset_t all;
  sigfillset(&all);
  sigset_t running;
  sigprocmask(SIG_BLOCK, &all, &running);
  delete[] resetBytes;
  resetBytes = new char[bytes.size() + 1];
  resetLength = bytes.size();
  std::memcpy(resetBytes, bytes.data(), resetLength);
  sigprocmask(SIG_SETMASK, &running, nullptr);
}

int TerminalSignals::Termination() {
  return termination;
}

void TerminalSignals::ThrowIfTerminating() {
  if (const int number = termination; number != 0) {
    throw ProgramEnd{number};
  }
}

int TerminalSignals::Wait(pollfd& input, const timespec* timeout) const {
  // An ending signal that comes after this look has written to the self-pipe, which ends the
  // wait at once; the wake-ups stay blocked up to ppoll, which lets them through atomically.
  ThrowIfTerminating();
  std::array<pollfd, 3> watched = {input, pollfd{wakePipe[0], POLLIN, 0},
                                   pollfd{stopSignals, POLLIN, 0}};
  const int ready = ppoll(watched.data(), watched.size(), timeout, &waitMask_);
  ThrowIfTerminating();
  if (ready > 0 && (watched[2].revents & POLLIN) != 0) {
    Stop();
    return -1;
  }
  input.revents = watched[0].revents;
  if (ready < 0) {
    return ready;
  }
  return input.revents != 0 ? 1 : 0;
}

bool TerminalSignals::WakeUpPending() const {
  sigset_t pending;
  sigpending(&pending);
  for (const int number : kWakeUps) {
    if (sigismember(&pending, number) == 1) {
      return true;
    }
  }
  return sigismember(&pending, SIGTSTP) == 1 || termination != 0;
}

bool TerminalSignals::TakeWindowChange() {
  const bool changed = windowChanged != 0;
  windowChanged = 0;
  return changed;
}

Continued TerminalSignals::TakeContinued() {
  if (continued == 0) {
    return Continued::kNo;
  }
  continued = 0;
  const bool left = modesLeft != 0;
  modesLeft = 0;
  return left ? Continued::kAfterOwnStop : Continued::kAfterOtherStop;
}

// The SIGTSTP that came is the one that stops the process: it stays pending until the terminal
// is given back, then is let through. A SIGCONT that comes before it is let through discards it
// (and the process goes on), so no continue can be lost; a new stop raised here instead would
// make the kernel drop a SIGCONT pending at that moment. Whether it stopped or not, the
// terminal is brought back once: the SIGCONT is taken here, and the next wake-up resumes.
void TerminalSignals::Stop() {
  RestoreFromHandler();
  modesLeft = 1;
  const sigset_t stop = Only(SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // stops here until continued
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  const sigset_t resume = Only(SIGCONT);
  const timespec now{};
  while (sigtimedwait(&resume, nullptr, &now) == SIGCONT) {
  }
  continued = 1;  // also when the stop never came: an orphaned process group's is discarded
}

bool TerminalSignals::WaitForForeground() {
  sigset_t mask;
  sigprocmask(SIG_BLOCK, nullptr, &mask);
  struct sigaction stop {};
  sigaction(SIGTTOU, nullptr, &stop);
  if (sigismember(&mask, SIGTTOU) == 1 || stop.sa_handler == SIG_IGN) {
    return termination == 0;
  }
  const sigset_t resume = Only(SIGCONT);
  const timespec now{};
  while (termination == 0) {
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    if (foreground < 0 || foreground == getpgrp()) {
      return true;
    }
    continued = 0;
    kill(0, SIGTTOU);  // stops here until continued, as the terminal stops a background job
    // The continue is the handler's, or still pending where the wake-ups are blocked; without
    // one the stop never came (an orphaned process group's is discarded): go on, as today.
    if (continued == 0 && sigtimedwait(&resume, nullptr, &now) != SIGCONT) {
      return termination == 0;
    }
  }
  return false;
}

void TerminalSignals::ForgetContinued() {
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGCONT);
  const timespec now{};
  while (sigtimedwait(&only, nullptr, &now) == SIGCONT) {
  }
  continued = 0;
  modesLeft = 0;
}

void TerminalSignals::EndBy(int number) {
  DropKeysLeft();
  EndFromHandler(number);
}

}  // namespace console

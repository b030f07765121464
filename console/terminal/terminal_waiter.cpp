// The wait of the terminal device and what follows it: the window's size from the terminal
// itself, and only where it says 0 from LINES and COLUMNS or the description; the modes
// entered again after the program's own stop; a repaint after any.
#include "console/terminal/terminal_waiter.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "console/terminal/terminal_description.h"

namespace console {

namespace {

constexpr long kNanosecondsPerMillisecond = 1000000L;
constexpr long kMillisecondsPerSecond = 1000L;
constexpr int kUsualRows = 24;
constexpr int kUsualColumns = 80;
// The largest side a window is taken to have: what a window size can say.
constexpr long kLargestSide = 65535;

// One side of the window: measured by the terminal, else the environment's variable, else the
// description's number, else usual; never more than kLargestSide.
int WindowSide(int measured, const char* variable, const char* capability, int usual) {
  long side = measured;
  if (side <= 0) {
    const char* value = std::getenv(variable);
    char* end = nullptr;
    side = value != nullptr ? std::strtol(value, &end, 10) : 0;
    if (value == nullptr || end == value || *end != '\0') {
      side = 0;
    }
  }
  if (side <= 0) {
    side = CapabilityNumber(capability);
  }
  if (side <= 0) {
    side = usual;
  }
  return static_cast<int>(std::min(side, kLargestSide));
}

}  // namespace

timespec FromMilliseconds(int milliseconds) {
  return {milliseconds / kMillisecondsPerSecond,
          (milliseconds % kMillisecondsPerSecond) * kNanosecondsPerMillisecond};
}

TerminalWaiter::TerminalWaiter(const TerminalSignals& signals, TerminalModes& modes,
                               TerminalPresenter& presenter, TerminalInput& input)
    : signals_(signals), modes_(modes), presenter_(presenter), input_(input) {}

int TerminalWaiter::Wait(const timespec* timeout) {
  input_.Forget();  // time passes: what the last look found no longer holds
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = signals_.Wait(input, timeout);
  FollowWakeUps();
  input_.Found(ready, input.revents);
  return ready;
}

// A window change or a continue after a stop, seen by the wait.
void TerminalWaiter::FollowWakeUps() {
  if (const Continued continued = TerminalSignals::TakeContinued(); continued != Continued::kNo) {
    Resume(continued == Continued::kAfterOwnStop);
  }
  if (TerminalSignals::TakeWindowChange()) {
    FollowWindowSize();
  }
}

void TerminalWaiter::FollowWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) {
    size = winsize{};
  }
  presenter_.Resized(WindowSide(size.ws_row, "LINES", "lines", kUsualRows),
                     WindowSide(size.ws_col, "COLUMNS", "cols", kUsualColumns));
  input_.KeepKeys(presenter_.LargeEnough());
}

// After a stop the shell may have had the terminal: the next frame is painted whole, the
// cursor's visibility with it. Only after the program's own stop, which gave the terminal back,
// does everything a start sends go out again: sent to a terminal still in the program's modes,
// a second smcup would save the alternate screen's cursor in place of the shell's. After a stop
// it did not see, raw mode is set again, which sends nothing, since the shell may have put its
// own settings back. Continued in the background (kill -CONT, bg), the program first waits,
// stopped, for the foreground, and the continues that came meanwhile bring nothing more; an
// ending signal meanwhile ends it, with nothing sent.
void TerminalWaiter::Resume(bool modesLeft) {
  if (modesLeft) {
    modes_.MarkLeft();
  }
  if (!TerminalSignals::WaitForForeground()) {
    TerminalSignals::ThrowIfTerminating();
  }
  TerminalSignals::ForgetContinued();
  if (modesLeft) {
    modes_.Enter();
  } else {
    modes_.SetRawAgain();
  }
  FollowWindowSize();
}

}  // namespace console

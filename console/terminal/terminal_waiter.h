// The terminal device's waiter: the one wait in ppoll, through the signals' set-up
// (terminal_signals.h), after which the window's size is followed and the terminal brought
// back after a stop, and the input reader told what the wait found. Times in milliseconds and
// timespecs on CLOCK_MONOTONIC.
#pragma once

#include <ctime>

#include "console/terminal/terminal_input.h"
#include "console/terminal/terminal_modes.h"
#include "console/terminal/terminal_presenter.h"
#include "console/terminal/terminal_signals.h"

namespace console {

// A timeout of milliseconds (at least 0) for Wait.
timespec FromMilliseconds(int milliseconds);

class TerminalWaiter {
 public:
  // Waits with signals, enters modes again after the program's own stop, tells presenter the
  // window's size and input what the waits find; all must outlive the waiter.
  TerminalWaiter(const TerminalSignals& signals, TerminalModes& modes, TerminalPresenter& presenter,
                 TerminalInput& input);

  // Blocks until the input says something, a signal arrives or timeout (nullptr: none) passes;
  // every earlier look at the input is out of date after it. Follows a window change or a
  // continue, ends the program as by SIGHUP when the terminal has gone, and throws ProgramEnd
  // for an ending signal. Returns as TerminalSignals::Wait does: 1 when the input says
  // something, 0 after the timeout, -1 after a wake-up signal.
  int Wait(const timespec* timeout);
  // Whether a wait now would not block (a wake-up or an ending signal waits).
  bool WakeUpPending() const { return signals_.WakeUpPending(); }
  // The window's size, each side as the terminal gives it, else from LINES and COLUMNS, else
  // from the description, else 80x24; the next frame is painted whole.
  void FollowWindowSize();

 private:
  void FollowWakeUps();
  void Resume(bool modesLeft);

  const TerminalSignals& signals_;
  TerminalModes& modes_;
  TerminalPresenter& presenter_;
  TerminalInput& input_;
};

}  // namespace console

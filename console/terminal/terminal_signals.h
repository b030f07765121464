// Signals while the terminal device runs: the wake-up signals (window change and the four that
// end the program) stay blocked except inside the device's wait, the terminating ones are only
// recorded, and a crash puts the terminal back with nothing but async-signal-safe calls.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string>

namespace console {

// Thrown out of the device's wait when SIGTERM, SIGHUP, SIGINT or SIGQUIT arrived (or the
// terminal went away, as SIGHUP), so that the program unwinds to RunOnTerminal.
struct TerminatingSignal {
  int number = 0;
};

class TerminalSignals {
 public:
  // Blocks the wake-up signals and installs the handlers; saved is what a crash restores.
  explicit TerminalSignals(const termios& saved);
  // Puts back the old handlers and the old signal mask.
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // The bytes a crash writes to standard output to reset the terminal (copied; kept short).
  void SetResetString(const std::string& bytes);
  // The signal mask for the wait: the current one with the wake-up signals let through.
  const sigset_t& WaitMask() const { return waitMask_; }
  // The terminating signal that has arrived, or 0.
  static int Termination();
  // True when a wake-up signal is waiting, blocked, to be let through by the wait.
  bool WakeUpPending() const;

  // Ends the process by signal number as if the handlers had never been there (default
  // action, unblocked, raised); returns only if the signal does not end it.
  static void EndBy(int number);

 private:
  sigset_t oldMask_;
  sigset_t waitMask_;
  sigset_t wakeUps_;
};

}  // namespace console

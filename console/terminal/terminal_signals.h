// Signals while the terminal device runs. Every signal whose default action would end the
// process either ends it with the terminal restored, by that same signal, or is ignored
// (SIGPIPE). The ending signals are only recorded and honoured where the program stands (the
// next key, the wait); should that not happen soon, because a write to a stalled terminal or a
// note holds the program up, a watchdog restores the terminal from the handler and ends the
// process. Window changes, stop and continue are let through only inside the device's wait,
// so they never land in the middle of a frame. Crashes run on their own stack.
#pragma once

#include <poll.h>
#include <signal.h>
#include <termios.h>

#include <array>
#include <string>

#include "console/device.h"

namespace console {

// Faults of the program itself (and their like, sent by hand), on whichever thread: the
// terminal is put back from the handler, on the alternate stack, and the signal ends the
// process. A thread that blocks signals leaves these unblocked, so that a fault in it does so.
inline constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS,  SIGFPE, SIGILL,
                                             SIGABRT, SIGTRAP, SIGSYS};

// What TakeContinued found: no continue; a continue after the program's own stop (SIGTSTP),
// which gave the terminal back, so its modes must be entered again; or a continue after a stop
// the program did not see (SIGSTOP, or none), which left the terminal as it was.
enum class Continued { kNo, kAfterOwnStop, kAfterOtherStop };

class TerminalSignals {
 public:
  // Installs the handlers; saved is what every way out restores. What they write to standard
  // output first (taking the terminal off the alternate screen and so on) comes with
  // SetResetBytes, once the terminal's description is known; until then, nothing.
  explicit TerminalSignals(const termios& saved);
  // Puts back the old handlers, stack and signal mask.
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // Replaces the bytes written on every way out, for once the terminal's description is known,
  // whatever their length; no handler sees them half written.
  static void SetResetBytes(const std::string& resetBytes);

  // The ending signal that has arrived, or 0.
  static int Termination();
  // Throws ProgramEnd (device.h) when an ending signal has arrived; cheap, never blocks.
  static void ThrowIfTerminating();
  // Blocks until input is ready on input.fd, a signal arrives or timeout (nullptr: none)
  // passes, with no wake-up lost; throws ProgramEnd for an ending signal. Returns 1 when
  // input.revents says something, 0 after the timeout, -1 after a wake-up signal.
  int Wait(pollfd& input, const timespec* timeout) const;
  // True when a wake-up (a window change, a stop or continue) is waiting to be let through, or
  // an ending signal has arrived: a wait now would not block.
  bool WakeUpPending() const;
  // True once after each window change.
  static bool TakeWindowChange();
  // Once after each continue (SIGCONT, after SIGSTOP, SIGTSTP or none), what it follows; one
  // stop and its continue are one answer, however the signals came.
  static Continued TakeContinued();
  // Started in the background ("calendario &"), stops the process group as the terminal would
  // at the first setting, until it is the terminal's foreground group. False when an ending
  // signal came meanwhile (a shell's kill sends SIGCONT with it): the program then ends with
  // nothing set or sent. True at once in the foreground, and where the terminal would not stop
  // the process either (SIGTTOU ignored or blocked, the process group orphaned).
  static bool WaitForForeground();
  // Drops a continue not yet taken: before the first frame, a start in the background that was
  // stopped until the foreground (and any stop before) has nothing to bring back.
  static void ForgetContinued();

  // Ends the process by signal number as if the handlers had never been there (default
  // action, unblocked, raised), the keys still waiting for the program dropped; returns only
  // if the signal does not end it.
  static void EndBy(int number);

 private:
  // The wait's stop: the terminal given back, the pending SIGTSTP let through.
  static void Stop();

  sigset_t oldMask_;
  sigset_t runMask_;   // while the program runs: the wake-ups blocked
  sigset_t waitMask_;  // inside the wait: everything let through
  sigset_t quiet_;     // the wake-ups and the ending signals: kept out of the handlers
};

}  // namespace console

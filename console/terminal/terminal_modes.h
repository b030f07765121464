// The terminal's modes and screen while the program runs on it: raw input set with termios on
// the terminal the keys come from (which is also standard output), the alternate screen, the
// keypad's transmit mode and the line-drawing set switched on by the description's own
// sequences, and everything given back as it was. Nothing here draws.
#pragma once

#include <termios.h>

#include <string>

namespace console {

class TerminalModes {
 public:
  // Reads what starting and ending need from the description in use; saved is the terminal's
  // settings before the program. Sends nothing yet.
  explicit TerminalModes(const termios& saved);
  // Gives the terminal back, as Leave does, if Enter was the last of the two.
  ~TerminalModes();
  TerminalModes(const TerminalModes&) = delete;
  TerminalModes& operator=(const TerminalModes&) = delete;

  // Sets raw mode and sends what starts the screen (smcup, smkx, enacs), at once; again after
  // the program's own stop, which gave all of it back to the shell.
  void Enter();
  // Sets raw mode again, sending nothing: after a stop the program did not see, the shell may
  // have put its own settings back while it had the terminal.
  void SetRawAgain();
  // Records that the terminal was given back by other means (the stop's handler), so that
  // nothing is given back twice.
  void MarkLeft() { entered_ = false; }
  // Restarts output stopped by flow control, erases the picture where the terminal has no
  // alternate screen, sends what ends the screen (rmkx, rmcup), then shows the cursor (cnorm),
  // and puts the saved settings back. Outside the foreground (ended while a shell has the
  // terminal) it sends and sets nothing: the shell's screen and settings are the shell's.
  void Leave();
  // The bytes a signal handler writes to give the terminal back from wherever the program
  // stands: the end of the screen, the cursor shown, plain attributes, padding left out.
  const std::string& ResetBytes() const { return reset_; }

 private:
  termios saved_;
  termios raw_;
  std::string start_;
  std::string end_;
  std::string reset_;
  bool entered_ = false;
};

}  // namespace console

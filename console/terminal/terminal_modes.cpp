// Starting and ending the screen by hand: the modes a full-screen program needs (no echo, no
// line editing, no signal keys, no flow control, no output processing, every byte as it comes)
// on the terminal the keys come from, and the description's strings for the alternate screen,
// the keypad and the line-drawing set, sent whole.
#include "console/terminal/terminal_modes.h"

#include <termios.h>
#include <unistd.h>

#include "console/terminal/terminal_description.h"
#include "console/terminal/terminal_output.h"

namespace console {

namespace {

termios RawModes(const termios& saved) {
  termios raw = saved;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  // Output goes out as written: a line feed only moves down, which the cursor moves rely on.
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

std::string Capabilities(std::initializer_list<const char*> names) {
  std::string bytes;
  for (const char* name : names) {
    bytes += CapabilityBytes(name);
  }
  return bytes;
}

}  // namespace

TerminalModes::TerminalModes(const termios& saved)
    : saved_(saved),
      raw_(RawModes(saved)),
      start_(Capabilities({"smcup", "smkx", "enacs"})),
      // The cursor is shown after the alternate screen is left: a terminal that saves the
      // cursor's visibility with it gives back whatever it saved at the last smcup, which a
      // resume sends again while the cursor may be hidden.
      end_(Capabilities({"rmkx", "rmcup", "cnorm"})),
      reset_(Capabilities({"rmcup", "cnorm", "sgr0", "rmacs", "rmkx"})) {
  if (CapabilityBytes("smcup").empty()) {
    // Without an alternate screen the last picture would stay behind in the shell.
    end_ = Capabilities({"sgr0", "clear"}) + end_;
  }
}

TerminalModes::~TerminalModes() {
  if (entered_) {
    Leave();
  }
}

void TerminalModes::Enter() {
  tcsetattr(STDIN_FILENO, TCSADRAIN, &raw_);
  WriteToTerminal(start_);
  entered_ = true;
}

void TerminalModes::SetRawAgain() {
  tcsetattr(STDIN_FILENO, TCSADRAIN, &raw_);
}

void TerminalModes::Leave() {
  entered_ = false;
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  if (foreground >= 0 && foreground != getpgrp()) {
    return;  // a setting now would stop the process again, and the bytes land on the shell's
  }
  // Output stopped by flow control (XOFF) would hold the end back for ever.
  tcflow(STDOUT_FILENO, TCOON);
  WriteToTerminal(end_);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
}

}  // namespace console

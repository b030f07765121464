// The device on a real terminal, once ncurses has been started on it: keys read from a 1x1 pad
// (so reading never refreshes the screen) and decoded through the key table, the screen model
// presented only where the program waits, notes timed against a deadline, the local date. The
// wait also follows the window's size and brings the terminal back after a stop.
// With the idle marks on (terminal_idle_mark.h) it also tells a test when it waits.
#pragma once

#include <curses.h>

#include <deque>
#include <string>
#include <vector>

#include "console/device.h"
#include "console/terminal/key_decoder.h"
#include "console/terminal/terminal_idle_mark.h"
#include "console/terminal/terminal_presenter.h"
#include "console/terminal/terminal_signals.h"

namespace console {

// Thrown by the device when the user leaves from the window size notice (Esc): the program
// ends with status 0, as after its own way out.
struct EndRequested {};

class TerminalDevice : public Device {
 public:
  // Works on the terminal ncurses was started on; utf8 chooses wide reads and Unicode glyphs
  // (else byte reads and the alternate character set). signals is the wait's signal set-up.
  TerminalDevice(bool utf8, const TerminalSignals& signals);
  ~TerminalDevice() override;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

  std::string PollKey() override;
  // Whether a key is waiting to be taken by PollKey; never blocks.
  bool KeyWaiting();
  // Throws TerminatingSignal when a terminating signal arrives or the terminal goes away, and
  // EndRequested on Esc while the window is too small or too large.
  void WaitForKey() override;
  void PlayNotes(const std::string& sequence, const std::vector<Note>& notes) override;
  void Beep() override;
  std::string Today() override;

  // Presents the model a last time, before ncurses ends.
  void PresentAtExit();

 private:
  KeyRead Read();
  void Drain();
  void WriteIdleMark() const;
  void FollowWakeUps();
  void FollowWindowSize();
  void Resume();

  bool utf8_;
  const TerminalSignals& signals_;
  TerminalPresenter presenter_;
  WINDOW* pad_;
  KeyDecoder decoder_;
  std::deque<std::string> keys_;
  bool idleMarks_;
  int pings_ = 0;
};

}  // namespace console

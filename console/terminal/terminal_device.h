// The device on a real terminal, once ncurses has been started on it: keys read from a 1x1 pad
// (so reading never refreshes the screen) and decoded through the key table, the screen model
// presented only where the program waits, notes timed against a deadline and cut short by a
// key, the local date.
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
  // Presents the screen unless keys are already waiting, then waits for one. Throws
  // TerminatingSignal when a terminating signal arrives or the terminal goes away.
  void WaitForKey() override;
  // Sounds the notes and returns when their time has passed, or at once when a key is waiting
  // (before or during them: the tone is stopped). Throws as WaitForKey does.
  void PlayNotes(const std::string& sequence, const std::vector<Note>& notes) override;
  // Sends the terminal's bell at once, without presenting the screen.
  void Beep() override;
  std::string Today() override;

  // Presents the model a last time, before ncurses ends.
  void PresentAtExit();

 private:
  KeyRead Read();
  void Drain();
  // Hands the screen model to the presenter and forgets its changes.
  void Present();
  void WriteIdleMark() const;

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

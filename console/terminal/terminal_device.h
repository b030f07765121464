// The device on a real terminal, once its modes are set (terminal_modes.h), made of three parts:
// the input reader (terminal_input.h), the waiter that follows signals, the window's size and
// resumes (terminal_waiter.h), and the note timing (note_timing.h). The device itself presents
// the screen model only where the program waits and gives the local date. With the idle marks
// on (terminal_idle_mark.h) it also tells a test when it waits.
#pragma once

#include <string>
#include <vector>

#include "console/device.h"
#include "console/terminal/notices.h"
#include "console/terminal/terminal_input.h"
#include "console/terminal/terminal_modes.h"
#include "console/terminal/terminal_presenter.h"
#include "console/terminal/terminal_signals.h"
#include "console/terminal/terminal_waiter.h"

namespace console {

class TerminalDevice : public Device {
 public:
  // Works on the terminal whose modes are entered; utf8 chooses UTF-8 keys and Unicode glyphs
  // (else each byte is a character of the locale, and the alternate character set draws).
  // signals is the wait's signal set-up, modes what a resume after a stop sends again, notices
  // the program's texts for a window too small.
  TerminalDevice(bool utf8, const TerminalSignals& signals, TerminalModes& modes, Notices notices);
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

  std::string PollKey() override;
  // Whether a key is waiting to be taken by PollKey; never blocks.
  bool KeyWaiting();
  // Presents the screen unless keys are already waiting, then waits for one. Throws ProgramEnd
  // with the signal when an ending signal arrives, with SIGHUP when the terminal goes away, and
  // with 0 on Esc while the window is too small (as after the program's own way out); a window
  // change is taken in while it waits.
  void WaitForKey() override;
  // Sounds the notes and returns when their time has passed, or at once when a key is waiting
  // (before or during them: the tone is stopped). Throws as WaitForKey does.
  void PlayNotes(const std::vector<Note>& notes) override;
  // Sends the terminal's bell at once, without presenting the screen.
  void Beep() override;
  std::string Today() override;

  // Presents the model a last time, before the modes are left, and gives the terminal back its
  // own colours (the cursor is shown once the modes are left).
  void PresentAtExit();

 private:
  // Hands the screen model to the presenter and forgets its changes.
  void Present();
  void WriteIdleMark() const;

  TerminalPresenter presenter_;
  bool idleMarks_;
  TerminalInput input_;
  TerminalWaiter waiter_;
};

}  // namespace console

// The device on a real terminal, once its modes are set (terminal_modes.h): keys read from standard
// input by the device itself and decoded through the key table, the screen model presented only
// where the program waits, notes timed against a deadline and cut short by a key, the local date.
// Keys are read only as fast as they are taken: a paste waits in the terminal's own buffer. The
// wait also follows the window's size and brings the terminal back after a stop. With the idle
// marks on (terminal_idle_mark.h) it also tells a test when it waits.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "console/device.h"
#include "console/terminal/key_decoder.h"
#include "console/terminal/notices.h"
#include "console/terminal/terminal_idle_mark.h"
#include "console/terminal/terminal_modes.h"
#include "console/terminal/terminal_presenter.h"
#include "console/terminal/terminal_signals.h"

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
  bool ReadInput();
  bool LookAtInput();
  void Drain();
  void ExpireAfterDelay();
  void Queue(const std::vector<std::string>& keys);
  void ThrowIfHungUp();
  int EscapeDelayLeft() const;
  // Hands the screen model to the presenter and forgets its changes.
  void Present();
  void WriteIdleMark() const;
  // The signals' wait on standard input (TerminalSignals::Wait), after which every earlier look
  // at the input is out of date; follows a window change or a continue, and ends the program
  // as by SIGHUP when the terminal has gone. Returns as TerminalSignals::Wait does: 1 when the
  // input says something, 0 after the timeout, -1 after a wake-up signal.
  int Wait(const timespec* timeout);
  void FollowWakeUps();
  void FollowWindowSize();
  void Resume(bool modesLeft);

  const TerminalSignals& signals_;
  TerminalModes& modes_;
  TerminalPresenter presenter_;
  bool idleMarks_;
  KeyDecoder decoder_;
  std::deque<std::string> keys_;  // decoded, not yet taken: at most one read's worth
  int escapeDelay_;               // milliseconds
  timespec lastInput_{};          // when the last bytes were read (CLOCK_MONOTONIC)
  // The last read filled its buffer and no look since found the input empty: more bytes may
  // wait that came with those, whatever the Esc delay says. A record of the read, not a look.
  bool leftBehind_ = false;
  // What the last look at standard input found, for as long as it holds: until time passes in
  // a wait or a key is taken. A look a moment ago is not repeated.
  enum class Look : std::uint8_t {
    kNone,   // none holds: look before a read, and for a hang-up before the next key
    kEmpty,  // nothing to read, and the terminal is there
    kThere,  // the terminal is there; bytes may wait
    kBytes,  // a wait found bytes and no hang-up: the next read needs no look
  };
  Look look_ = Look::kNone;
};

}  // namespace console

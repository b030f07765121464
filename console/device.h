// What sits behind the console: the keyboard, the speaker, the clock and the place where the
// screen model is shown. The terminal device (terminal.h) and the test device (test_device.h)
// are the two kinds.
#pragma once

#include <string>
#include <vector>

#include "console/notes.h"

namespace console {

// How a device ends the program from where the program waits on it: thrown by PollKey,
// WaitForKey and PlayNotes (and so by the console's calls of the same names), never by the
// writes to the screen. Everything between lets it pass, unchanged, up to whoever runs the
// program, which ends it: by signal when it is not 0 (an ending signal came, or the terminal
// went away, as SIGHUP), else with status 0 (the user left from a screen of the device's own).
// Nothing on the way has anything to undo: the program holds no resource, its state is set
// afresh at every start, and the screen model keeps what was written up to the end. The
// runner cleans up (RunOnTerminal: the terminal's modes left, then the end by the signal).
struct ProgramEnd {
  int signal = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  // The next waiting key in PollKey's form, or "" when none waits; never blocks. May throw
  // ProgramEnd.
  virtual std::string PollKey() = 0;
  // Presents the screen model, then blocks until a key may be waiting. May throw ProgramEnd.
  virtual void WaitForKey() = 0;
  // Sounds the notes and returns when their whole duration has passed, or sooner once a key is
  // waiting (at once, and with nothing sounded, when one waits already): typed keys are never
  // held up behind notes. May throw ProgramEnd.
  virtual void PlayNotes(const std::vector<Note>& notes) = 0;
  // The system bell.
  virtual void Beep() = 0;
  // Today's local date as "mm-dd-yyyy".
  virtual std::string Today() = 0;
};

// Puts device behind the console (nullptr: none) and resets the screen model to its start
// state. The device must outlive its use.
void UseDevice(Device* device);

// Forgets the screen model's record of changed cells (ScreenModel::Changes); a device calls it
// once it has presented them.
void ForgetScreenChanges();

// The device in use; calling the console with none is a programming error and aborts.
Device& CurrentDevice();

}  // namespace console

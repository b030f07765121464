// What sits behind the console: the keyboard, the speaker, the clock and the place where the
// screen model is shown. The terminal device (terminal.h) and the test device (test_device.h)
// are the two kinds.
#pragma once

#include <string>
#include <vector>

#include "console/notes.h"

namespace console {

class Device {
 public:
  virtual ~Device() = default;
  // The next waiting key in PollKey's form, or "" when none waits; never blocks.
  virtual std::string PollKey() = 0;
  // Presents the screen model, then blocks until a key may be waiting.
  virtual void WaitForKey() = 0;
  // Sounds notes (parsed from sequence) and returns when their whole duration has passed.
  virtual void PlayNotes(const std::string& sequence, const std::vector<Note>& notes) = 0;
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

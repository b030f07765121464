// The device that tests use: keys from a script, sounds and beeps recorded in order with their
// durations (nothing waits), a fixed date. As on the terminal, notes end at once while a key of
// the script waits, and the device can end the program (ProgramEnd) where the program waits. The
// screen model itself is read through console::Model().
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/device.h"

namespace console {

// Thrown by the test device when the program waits for a key and the script has none left,
// so that a test fails at once with this message instead of hanging.
class KeyScriptExhausted : public std::runtime_error {
 public:
  KeyScriptExhausted()
      : std::runtime_error(
            "test device: the key script ran out while the program waits for a key") {}
};

// The program's note sequence ("o0l16c", "o0l64n0") that sounds as notes, or "notes" when none
// of them does.
std::string SequenceName(const std::vector<Note>& notes);

struct SoundEvent {
  std::string notes;      // the sequence the notes are (SequenceName), or "" for a Beep
  double seconds = 0.0;   // how long they sounded: 0 when cut short
  bool cutShort = false;  // a key was waiting: they ended at once, as on the terminal
  bool operator==(const SoundEvent&) const = default;
};

class TestDevice : public Device {
 public:
  explicit TestDevice(std::vector<std::string> keys = {}, std::string today = "12-23-2026");

  // Appends keys (in PollKey's form) to the script.
  void AddKeys(const std::vector<std::string>& keys);
  // Keys not yet taken.
  std::size_t KeysLeft() const { return keys_.size(); }
  // Once keysTaken keys have been taken, the next PollKey, WaitForKey or PlayNotes throws
  // ProgramEnd{signal}, as the terminal device does when a signal comes (0: the user left).
  void EndAfter(std::size_t keysTaken, int signal);

  // Every PlayNotes and Beep so far, in order.
  const std::vector<SoundEvent>& Sounds() const { return sounds_; }
  // Just the note sequences, Beeps as "beep": {"o0l64n0", "o0l16c", "beep"}.
  std::vector<std::string> SoundNames() const;
  int BeepCount() const;
  void ClearSounds() { sounds_.clear(); }

  std::string PollKey() override;
  void WaitForKey() override;  // throws KeyScriptExhausted when no key is left
  // Records the notes, cut short when a key of the script waits.
  void PlayNotes(const std::vector<Note>& notes) override;
  void Beep() override;
  std::string Today() override { return today_; }

 private:
  void EndIfDue() const;

  std::deque<std::string> keys_;
  std::vector<SoundEvent> sounds_;
  std::string today_;
  std::size_t taken_ = 0;
  std::size_t endAfter_ = 0;
  bool ends_ = false;
  int endSignal_ = 0;
};

// Installs a device for the lifetime of the guard (resetting the screen model), then none.
class ScopedDevice {
 public:
  explicit ScopedDevice(Device& device) { UseDevice(&device); }
  ~ScopedDevice() { UseDevice(nullptr); }
  ScopedDevice(const ScopedDevice&) = delete;
  ScopedDevice& operator=(const ScopedDevice&) = delete;
};

// Turns a readable script into keys in PollKey's form. Plain characters stand for themselves;
// names in angle brackets stand for keys: <Enter> <Esc> <Tab> <S-Tab> <BS> <Left> <Right> <Up>
// <Down> <Home> <End> <PgUp> <PgDn> <Ins> <Del>, these ten also with C- (Ctrl) or Alt- before
// them (<C-Home>, <Alt-Del>), <Centre> (keypad 5 without NumLock) and <C-Centre>, <F1>..<F12>
// alone or with S-, C- or Alt-, <Alt-A>..<Alt-Z>, <Alt-0>..<Alt-9>, <Alt-BS> <Alt-Enter>
// <Alt-Tab>, Alt- with - = [ ] ; ' ` \ , . / (<Alt-;>), <#n> the character with code n, <xn>
// the extended key with scan code n, <<> a "<".
// An unknown name throws std::invalid_argument.
std::vector<std::string> ParseKeys(std::string_view script);

}  // namespace console

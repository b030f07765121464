// The terminal device: its parts put together behind the console. The screen is presented once
// per wait for a key, and not at all while keys are waiting; the bell and the date.
#include "console/terminal/terminal_device.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include "console/console.h"
#include "console/terminal/note_timing.h"
#include "console/terminal/terminal_description.h"
#include "console/terminal/terminal_idle_mark.h"
#include "console/terminal/terminal_output.h"

namespace console {

TerminalDevice::TerminalDevice(bool utf8, const TerminalSignals& signals, TerminalModes& modes,
                               Notices notices)
    : presenter_(utf8, std::move(notices)),
      idleMarks_(std::getenv(kIdleMarkVariable) != nullptr),
      input_(utf8, idleMarks_),
      waiter_(signals, modes, presenter_, input_) {
  waiter_.FollowWindowSize();
}

std::string TerminalDevice::PollKey() {
  TerminalSignals::ThrowIfTerminating();  // before the next key, however many are queued
  return input_.Take();
}

bool TerminalDevice::KeyWaiting() {
  return input_.KeyWaiting();
}

void TerminalDevice::WaitForKey() {
  for (;;) {
    // Nothing waited a moment ago (PollKey's look): a byte come since ends the wait at once.
    if (!input_.FoundEmpty() || input_.Incomplete()) {
      input_.Drain();
    }
    if (input_.KeysQueued()) {
      return;  // not presented: only the state after the keys waiting has to reach the terminal
    }
    Present();
    // A pending Esc waits only for its delay, and the device is not idle while it does. A
    // blocked signal would end the wait at once: only a wait that can really block is idle.
    const bool escapePending = input_.Incomplete();
    if (idleMarks_ && !escapePending && !waiter_.WakeUpPending()) {
      WriteIdleMark();
    }
    const timespec delay = FromMilliseconds(escapePending ? input_.EscapeDelayLeft() : 0);
    waiter_.Wait(escapePending ? &delay : nullptr);
  }
}

void TerminalDevice::PlayNotes(const std::vector<Note>& notes) {
  PlayNotesUntilAKey(notes, input_, waiter_, [this] { Present(); });
}

void TerminalDevice::Beep() {
  // The bell goes out at once; what the screen shows reaches it at the next wait, a moment later.
  WriteToTerminal(CapabilityBytes("bel"));
}

std::string TerminalDevice::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[sizeof "mm-dd-yyyy" + 8];  // room for a year beyond four digits
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

void TerminalDevice::PresentAtExit() {
  Present();
  presenter_.Restore();
}

void TerminalDevice::Present() {
  presenter_.Present(Model());
  ForgetScreenChanges();
}

void TerminalDevice::WriteIdleMark() const {
  WriteToTerminal(kIdleMarkPrefix + std::to_string(input_.Pings()) + kIdleMarkEnd);
}

}  // namespace console

// The terminal device's note timing: notes sounded through the speaker (speaker.h) and timed
// against one deadline for them all on CLOCK_MONOTONIC, in the device's own wait, so that a
// key typed meanwhile ends them at once and is handled: keys typed faster than the notes last
// never queue up behind them.
#pragma once

#include <functional>
#include <vector>

#include "console/notes.h"
#include "console/terminal/terminal_input.h"
#include "console/terminal/terminal_waiter.h"

namespace console {

// Sounds notes and returns when their time has passed, or at once when a key is waiting in
// input (before them: nothing sounds; during them: the tone stops). present shows the screen,
// which an audible note comes with; without a device to play the tone, the terminal's bell
// rings instead. Throws as TerminalWaiter::Wait does.
void PlayNotesUntilAKey(const std::vector<Note>& notes, TerminalInput& input,
                        TerminalWaiter& waiter, const std::function<void()>& present);

}  // namespace console

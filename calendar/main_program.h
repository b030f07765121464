// The main program: the fixed screen, then the form and the chosen month in turn until Esc.
#pragma once

#include "calendar/screen_options.h"

namespace calendar {

// Runs the calendar on the console's current device under options (by default the 1582 reform
// and weeks from Sunday; the reform names itself on the third row and shapes every month);
// returns exit status 0 after Esc in the form's month field. The device may end the program
// from any wait for a key or a note: console::ProgramEnd then passes to the caller, the screen
// left as drawn so far (no exit screen); a later Main starts afresh all the same.
int Main(const ScreenOptions& options = {});

}  // namespace calendar

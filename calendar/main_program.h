// The main program: the fixed screen, then the form and the chosen month in turn until Esc.
#pragma once

#include "calendar/screen_options.h"

namespace calendar {

// Runs the calendar on the console's current device under options (by default the 1582 reform
// and weeks from Sunday; the reform names itself on the third row and shapes every month);
// returns exit status 0 after Esc in the form's month field.
int Main(const ScreenOptions& options = {});

}  // namespace calendar

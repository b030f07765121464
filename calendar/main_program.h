// The main program: the fixed screen, then the form and the chosen month in turn until Esc.
#pragma once

#include "calendar/calendar_options.h"

namespace calendar {

// Runs the calendar on the console's current device under options (the reform names itself on
// the third row and shapes every month); returns exit status 0 after Esc in the form's month
// field.
int Main(const CalendarOptions& options);
// Main with the default options (the 1582 reform, weeks from Sunday); a plain function, so that
// it can be handed on as int (*)().
int Main();

}  // namespace calendar

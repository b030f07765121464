// The main program: the fixed screen, then the form and the chosen month in turn until Esc.
#pragma once

namespace calendar {

// Runs the calendar on the console's current device; returns exit status 0 after Esc in the
// form's month field.
int Main();

}  // namespace calendar

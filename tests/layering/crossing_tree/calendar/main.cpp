// Allowed in the executable alone: both front ends and the terminal.
#include "calendar/main_program.h"
#include "console/terminal/terminal.h"
#include "printed_calendar/command_line.h"

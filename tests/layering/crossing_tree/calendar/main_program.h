// Crossing: the program includes the test kit, and the screen the printed front end.
#include "test_kit/test_device.h"
#include "printed_calendar/command_line.h"

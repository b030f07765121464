// Allowed: the console from the field editor; crossing: the terminal layer and its headers.
#include <curses.h>
#include "console/console.h"
#include "console/terminal/terminal.h"

// Allowed: curses in the terminal layer.
#include <curses.h>
#include "console/console.h"

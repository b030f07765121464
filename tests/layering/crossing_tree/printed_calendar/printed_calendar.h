// Allowed: the texts and code page 437; crossing: the rest of the console and the other front
// end.
#include "texts/calendar_words.h"
#include "console/cp437.h"
#include "console/console.h"
#include "calendar/month_grid.h"

// Allowed: the shared computations below; crossing: a front end.
#include "chronology/easter.h"
#include "calendar/month_grid.h"

// Allowed: the layer below.
#include "calendar_math/calendar_math.h"

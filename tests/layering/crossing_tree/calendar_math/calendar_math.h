// Allowed everywhere in its own layer.
#include "calendar_math/calendar_math.h"

// Allowed: a standard header.
#include <string>

// Crossing: the program includes the test kit.
#include "test_kit/test_device.h"

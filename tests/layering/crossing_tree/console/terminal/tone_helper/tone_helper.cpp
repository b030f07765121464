// Allowed: the sound library and the terminal layer's messages in the tone helper.
#include <alsa/asoundlib.h>
#include "console/terminal/tone_messages.h"

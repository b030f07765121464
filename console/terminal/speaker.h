// The low tone on the local sound device, where there is one and the session is local.
#pragma once

#include <vector>

#include "console/notes.h"

namespace console {

// Starts the notes sounding on the local sound device and returns at once or within their
// duration; silent where there is no usable device or the session is remote. Prints nothing.
void StartTone(const std::vector<Note>& notes);
// Stops the tone that is sounding at once, dropping what is still queued on the device; does
// nothing where no tone was started. Never waits.
void StopTone();

}  // namespace console

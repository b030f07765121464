// The low tone on the local sound device, played by the tone helper process (calendario-tono,
// installed beside the program) that the first tone starts; the program stays on one thread.
#pragma once

#include <vector>

#include "console/notes.h"

namespace console {

// Starts the notes sounding and returns within their duration. False where no device plays
// them (the helper missing, failing or without a device): the caller rings the bell instead,
// and the helper is never started again. Notes with nothing audible, and any notes in a remote
// session, return true and start nothing. Prints nothing.
bool StartTone(const std::vector<Note>& notes);
// Stops the tone that is still sounding, dropping what is queued on the device; does nothing,
// and wakes nothing, where no tone sounds any more. Never waits.
void StopTone();

}  // namespace console

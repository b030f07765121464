// The low tone on the local sound device. This build has no sound output yet, so the tone is
// silent; the console still waits the notes' whole duration.
#include "console/speaker.h"

namespace console {

void StartTone(const std::vector<Note>& /*notes*/) {}

}  // namespace console

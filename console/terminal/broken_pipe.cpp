// SIGPIPE ignored for the printed calendar's writes; the terminal's own signal handling
// (terminal_signals.cpp) ignores it as well while the screen runs.
#include "console/terminal/broken_pipe.h"

#include <csignal>

namespace console {

void IgnoreBrokenPipe() {
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace console

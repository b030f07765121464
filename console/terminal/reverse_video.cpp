// The description is loaded for standard output only when that is a terminal, so that a
// printed text in a pipe costs no terminfo lookup, and it is freed again at once: the screen,
// if it opens after, loads its own.
#include "console/terminal/reverse_video.h"

#include <unistd.h>

#include <cstdlib>

#include "console/terminal/terminal_description.h"

namespace console {

ReverseVideo StandardOutputReverseVideo() {
  const char* term = std::getenv("TERM");
  if (isatty(STDOUT_FILENO) == 0 || term == nullptr || *term == '\0' || !LoadDescription(term)) {
    return {};
  }
  ReverseVideo video = {CapabilityBytes("rev"), CapabilityBytes("sgr0")};
  UnloadDescription();
  if (video.on.empty() || video.off.empty()) {
    return {};
  }
  return video;
}

}  // namespace console

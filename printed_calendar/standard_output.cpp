// Writes with write(2) in a loop, so that a short write or an interrupted one goes on where it
// stopped, and an error is seen at once rather than at an exit flush nobody checks.
#include "printed_calendar/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "texts/catalogue.h"
#include "texts/character_set.h"

namespace printed_calendar {
namespace {

// Why a write failed, in the catalogue's words for the usual causes.
std::string_view Reason(int error) {
  const texts::Messages& messages = texts::Shown().messages;
  switch (error) {
    case EPIPE:
      return messages.closedPipe;
    case ENOSPC:
      return messages.noSpace;
    case EBADF:
      return messages.outputClosed;
    case EIO:
      return messages.inputOutputError;
    default:
      return std::strerror(error);
  }
}

}  // namespace

int PrintAll(std::string_view text, bool utf8) {
  while (!text.empty()) {
    const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      const int error = written < 0 ? errno : EIO;
      const std::string line =
          "calendario: " +
          texts::Filled(texts::Shown().messages.writeFailed, {{"reason", Reason(error)}}) + "\n";
      std::fputs(texts::ForLocale(line, utf8).c_str(), stderr);
      return kWriteFailed;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace printed_calendar

// Writes with write(2) in a loop, so that a short write or an interrupted one goes on where it
// stopped, and an error is seen at once rather than at an exit flush nobody checks.
#include "printed_calendar/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "texts/locale_text.h"

namespace printed_calendar {
namespace {

// Why a write failed, in Italian for the usual causes.
std::string Reason(int error) {
  switch (error) {
    case EPIPE:
      return "chi legge ha chiuso la pipe";
    case ENOSPC:
      return "non c'è più spazio sul dispositivo";
    case EBADF:
      return "lo standard output è chiuso";
    case EIO:
      return "errore di ingresso/uscita";
    default:
      return std::strerror(error);
  }
}

}  // namespace

int PrintAll(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      const int error = written < 0 ? errno : EIO;
      const std::string line =
          "calendario: impossibile scrivere sullo standard output: " + Reason(error) + "\n";
      std::fputs(texts::ForLocale(line).c_str(), stderr);
      return kWriteFailed;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace printed_calendar

// Everything the program prints goes out here, whole, to standard output; a write that fails
// (a closed pipe, a full disk, a closed descriptor) is told on standard error instead of being
// lost.
#pragma once

#include <string_view>

namespace printed_calendar {

// The status for a failed write on standard output.
inline constexpr int kWriteFailed = 1;

// Writes text to standard output and returns 0, or, when a write fails, one line on standard
// error saying why (in UTF-8 when utf8, else with its accents as apostrophes) and
// kWriteFailed. A closed pipe fails only when the process does not end by SIGPIPE (the
// program ignores it first).
int PrintAll(std::string_view text, bool utf8);

}  // namespace printed_calendar

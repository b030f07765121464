// The command line of calendario. The calendar itself takes no arguments; the usual requests
// are answered on the standard streams without a terminal, before the screen is touched.
#pragma once

#include <optional>

namespace calendar {

// Answers what the arguments ask for. "--help" or "-h": the usage on stdout, status 0;
// "--version": the version and licence on stdout, status 0; any other argument: one line on
// stderr naming the first such, status 2. No arguments: nothing written, no status (the
// calendar runs). version is the text after "calendario " ("1.0.0").
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const char* version);

}  // namespace calendar

// Writes to a closed pipe as errors the writer sees, for the parts of the program that print
// to standard output without a terminal.
#pragma once

namespace console {

// Ignores SIGPIPE for the rest of the process, so that a write to a pipe nobody reads fails
// with EPIPE instead of ending the process without a word.
void IgnoreBrokenPipe();

}  // namespace console

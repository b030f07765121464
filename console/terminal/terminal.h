// Runs a program on the real terminal: the terminal device behind the console for the whole
// run, the terminal restored on every way out.
#pragma once

#include <functional>

#include "console/terminal/notices.h"

namespace console {

// Checks that standard input and output are one terminal that can show the screen (else one
// line on stderr, one of notices' refusals, and status 1, the screen untouched), runs program
// (with whatever context it holds) with the terminal device behind the console, restores the
// terminal and returns program's status (0 after Esc on the notice for a window too small,
// whose texts notices gives). utf8 is the program's character set: UTF-8 keys and glyphs, or
// the single-byte characters of the character type the program loaded and the terminal's line
// drawing. A signal that would end the process (TERM, HUP, INT, QUIT and the others of
// terminal_signals.h) restores the terminal and ends the process by that signal.
int RunOnTerminal(const std::function<int()>& program, const Notices& notices, bool utf8);

}  // namespace console

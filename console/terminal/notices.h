// What the program tells the terminal about itself: the rows of the screen it uses (from row
// 1), the texts the terminal shows on its own, the notice for a window too small for them and
// the way out under it (plain ASCII), and the lines that say why the program cannot run on the
// terminal (in the character set the program writes).
#pragma once

#include <string>
#include <vector>

namespace console {

// Stands in a notice for the window's size, written as columns x rows ("60x20").
inline constexpr char kNoticeSize[] = "{size}";

struct Notices {
  // The notice for a window too small, longest first: the first that fits the window's width
  // shows (the last, cut to the width, when none does).
  std::vector<std::string> tooSmall;
  // The line under the notice: how to leave (Esc).
  std::string wayOut;
  // Why the program cannot run on the terminal, each written on standard error after the
  // program's name and ": "; kRefusalTerm stands for TERM's value.
  struct Refusals {
    std::string notTerminals;      // standard input or output is not a terminal
    std::string inputUnreadable;   // standard input is not open for reading
    std::string outputUnwritable;  // standard output is not open for writing
    std::string notOneTerminal;    // they are two terminals
    std::string termUnset;         // TERM is unset or empty
    std::string unknownTerminal;   // no description for TERM
    std::string noCursorMotion;    // the description cannot move the cursor
    // TERM's value as the refusals show it in the place of kRefusalTerm, with every byte that
    // would act on the terminal written out (the program's own escaping rule).
    std::string term;
  } refusals{};
  // The rows from the top that the program's screen uses (1-25): a window with fewer is too
  // small; the rows below them are shown only where the window has them.
  int rowsNeeded = 25;
};

// Stands in a refusal for the value of TERM.
inline constexpr char kRefusalTerm[] = "{term}";

}  // namespace console

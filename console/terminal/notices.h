// What the program tells the terminal device about the window it needs: the rows of the
// screen it uses (from row 1), and the texts the device shows on its own when the window is
// smaller, the notice and the way out under it. Texts are plain ASCII.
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
  // The rows from the top that the program's screen uses (1-25): a window with fewer is too
  // small; the rows below them are shown only where the window has them.
  int rowsNeeded = 25;
};

}  // namespace console

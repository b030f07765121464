// The texts the terminal device shows on its own, given by the program: the notice for a
// window too small for the screen, and the way out under it. Texts are plain ASCII.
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
};

}  // namespace console

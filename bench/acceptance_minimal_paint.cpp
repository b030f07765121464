// The yardstick for calendario's start-up: the least an ncursesw program does to paint one
// 80x25 screen, light grey on blue with a line of text, on the alternate screen. With the
// console's idle-mark variable set it marks, as calendario does, the moment it waits for a key;
// any key then ends it.
#include <curses.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "console/terminal/terminal_idle_mark.h"

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr short kScreenPair = 1;

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    std::fputs("acceptance_minimal_paint: no terminal\n", stderr);
    return 1;
  }
  raw();
  noecho();
  nonl();
  start_color();
  init_pair(kScreenPair, COLOR_WHITE, COLOR_BLUE);
  bkgdset(' ' | COLOR_PAIR(kScreenPair));
  for (int row = 0; row < kRows; ++row) {
    mvhline(row, 0, ' ', kColumns);
  }
  mvaddstr(1, 12, "Calendario perpetuo valido dal 4713 a.C.  al 3000 d.C.");
  refresh();
  if (std::getenv(console::kIdleMarkVariable) != nullptr) {
    std::printf("%s0%s", console::kIdleMarkPrefix, console::kIdleMarkEnd);
    std::fflush(stdout);
  }
  getch();
  endwin();
  delscreen(screen);
  return 0;
}

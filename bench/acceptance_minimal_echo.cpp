// The yardstick for what a key costs calendario: the least an ncursesw program does to read a
// key and show it, on the same 80x25 light grey on blue screen as acceptance_minimal_paint. It
// reads each key with the terminal's key sequences decoded, writes its name on one line and
// refreshes. With the console's idle-mark variable set it marks, as calendario does, each
// moment it waits for a key; "q" ends it. Started as "acceptance_minimal_echo rest" it rests a
// sixty-fourth note (31.25 ms) between reading each key and showing it, as calendario's field
// editor does: the yardstick for a program that has to wake once more per key for that rest.
#include <curses.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "console/terminal/terminal_idle_mark.h"

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr short kScreenPair = 1;
constexpr int kEchoRow = 12;
constexpr int kEchoColumn = 30;
constexpr int kQuitKey = 'q';
constexpr std::timespec kKeyRest{0, 31'250'000};

// The rest after a key: the whole of it, however often a signal (a window change) cuts it.
void Rest() {
  std::timespec left = kKeyRest;
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool rests = argc > 1 && std::strcmp(argv[1], "rest") == 0;
  std::setlocale(LC_ALL, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    std::fputs("acceptance_minimal_echo: no terminal\n", stderr);
    return 1;
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  start_color();
  init_pair(kScreenPair, COLOR_WHITE, COLOR_BLUE);
  bkgdset(' ' | COLOR_PAIR(kScreenPair));
  for (int row = 0; row < kRows; ++row) {
    mvhline(row, 0, ' ', kColumns);
  }
  mvaddstr(1, 12, "Calendario perpetuo valido dal 4713 a.C.  al 3000 d.C.");
  const bool marks = std::getenv(console::kIdleMarkVariable) != nullptr;
  const std::string mark = std::string(console::kIdleMarkPrefix) + "0" + console::kIdleMarkEnd;
  for (;;) {
    refresh();
    if (marks && write(STDOUT_FILENO, mark.data(), mark.size()) < 0) {
      break;
    }
    const int key = getch();
    if (key == ERR || key == kQuitKey) {
      break;
    }
    if (rests) {
      Rest();
    }
    const char* name = keyname(key);
    mvprintw(kEchoRow, kEchoColumn, "%-20s", name == nullptr ? "?" : name);
  }
  endwin();
  delscreen(screen);
  return 0;
}

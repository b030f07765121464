// The calendario executable: the calendar run on the real terminal.
#include "calendar/main_program.h"
#include "console/terminal/terminal.h"

int main() {
  return console::RunOnTerminal(calendar::Main);
}

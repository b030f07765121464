// The calendario executable: the command line answered, or the calendar run on the real
// terminal.
#include <optional>

#include "calendar/command_line.h"
#include "calendar/main_program.h"
#include "console/terminal/terminal.h"

int main(int argc, char** argv) {
  if (const std::optional<int> status =
          calendar::AnswerCommandLine(argc, argv, CALENDARIO_VERSION)) {
    return *status;
  }
  return console::RunOnTerminal(calendar::Main);
}

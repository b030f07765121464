// The calendario executable: the command line answered, or the calendar run on the real
// terminal.
#include <optional>

#include "calendar/command_line.h"
#include "calendar/main_program.h"
#include "console/terminal/terminal.h"

namespace {

// What the terminal shows instead of the screen in a window too small for it.
const console::Notices kNotices = {
    {"Finestra troppo piccola: servono almeno 80 colonne per 24 righe, ora {size}",
     "Finestra troppo piccola ({size}): servono almeno 80x24", "Servono 80x24, ora {size}"},
    "Esc per uscire"};

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status =
          calendar::AnswerCommandLine(argc, argv, CALENDARIO_VERSION)) {
    return *status;
  }
  return console::RunOnTerminal(calendar::Main, kNotices);
}

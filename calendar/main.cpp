// The calendario executable: the command line answered (a printed calendar among its answers,
// with no terminal), or the calendar run on the real terminal with the options it chose.
#include <optional>

#include "calendar/calendar_options.h"
#include "calendar/command_line.h"
#include "calendar/main_program.h"
#include "console/terminal/broken_pipe.h"
#include "console/terminal/terminal.h"

namespace {

calendar::CalendarOptions chosen;  // what the command line and the environment chose

int RunCalendar() {
  return calendar::Main(chosen);
}

// What the terminal shows instead of the screen in a window too small for it.
const console::Notices kNotices = {
    {"Finestra troppo piccola: servono almeno 80 colonne per 24 righe, ora {size}",
     "Finestra troppo piccola ({size}): servono almeno 80x24", "Servono 80x24, ora {size}"},
    "Esc per uscire",
    24};  // row 25 only ever holds the screen's background

}  // namespace

int main(int argc, char** argv) {
  // A printed text meets a closed pipe as a write error it reports, not as a silent end.
  console::IgnoreBrokenPipe();
  if (const std::optional<int> status =
          calendar::AnswerCommandLine(argc, argv, CALENDARIO_VERSION, chosen)) {
    return *status;
  }
  return console::RunOnTerminal(RunCalendar, kNotices);
}

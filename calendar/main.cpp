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

}  // namespace

int main(int argc, char** argv) {
  // A printed text meets a closed pipe as a write error it reports, not as a silent end.
  console::IgnoreBrokenPipe();
  if (const std::optional<int> status =
          calendar::AnswerCommandLine(argc, argv, CALENDARIO_VERSION, chosen)) {
    return *status;
  }
  return console::RunOnTerminal(RunCalendar);
}

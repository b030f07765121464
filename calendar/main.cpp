// The calendario executable: the command line answered by the printed calendar (a printed
// month, year or day among its answers, with no terminal), or the calendar screen run on the
// real terminal with the options the command line chose.
#include <optional>

#include "calendar/main_program.h"
#include "calendar/screen_options.h"
#include "console/terminal/broken_pipe.h"
#include "console/terminal/terminal.h"
#include "printed_calendar/calendar_options.h"
#include "printed_calendar/command_line.h"

namespace {

// What the terminal shows instead of the screen in a window too small for it.
const console::Notices kNotices = {
    {"Finestra troppo piccola: servono almeno 80 colonne per 24 righe, ora {size}",
     "Finestra troppo piccola ({size}): servono almeno 80x24", "Servono 80x24, ora {size}"},
    "Esc per uscire"};

// The screen's options from what the command line and the environment chose.
calendar::ScreenOptions ScreenOptionsOf(const printed_calendar::CalendarOptions& chosen) {
  return {chosen.reform, chosen.mondayFirst ? calendar_math::WeekStart::kMonday
                                            : calendar_math::WeekStart::kSunday};
}

}  // namespace

int main(int argc, char** argv) {
  // A printed text meets a closed pipe as a write error it reports, not as a silent end.
  console::IgnoreBrokenPipe();
  printed_calendar::CalendarOptions chosen;
  if (const std::optional<int> status =
          printed_calendar::AnswerCommandLine(argc, argv, CALENDARIO_VERSION, chosen)) {
    return *status;
  }
  const calendar::ScreenOptions options = ScreenOptionsOf(chosen);
  return console::RunOnTerminal([&options] { return calendar::Main(options); }, kNotices);
}

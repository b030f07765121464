// The calendario executable: the character set decided once, then the command line answered by
// the printed calendar (a printed month, year or day among its answers, with no terminal), or
// the calendar screen run on the real terminal with the options the command line chose.
#include <cstdlib>
#include <optional>
#include <string>

#include "calendar/main_program.h"
#include "calendar/screen_options.h"
#include "console/terminal/broken_pipe.h"
#include "console/terminal/notices.h"
#include "console/terminal/reverse_video.h"
#include "console/terminal/terminal.h"
#include "printed_calendar/calendar_options.h"
#include "printed_calendar/command_line.h"
#include "texts/catalogue.h"
#include "texts/character_set.h"
#include "texts/escaping.h"

namespace {

// What the terminal shows on its own, from the catalogue: the notice for a window too small,
// and why the program cannot run on a terminal, in the character set chosen.
console::Notices NoticesOf(bool utf8) {
  const texts::Catalogue& shown = texts::Shown();
  const texts::TerminalTexts& refusals = shown.terminal;
  const auto inSet = [utf8](std::string_view text) { return texts::ForLocale(text, utf8); };
  console::Notices notices;
  for (const std::string_view text : shown.screen.tooSmall) {
    notices.tooSmall.emplace_back(text);
  }
  notices.wayOut = shown.screen.wayOut;
  const char* term = std::getenv("TERM");
  notices.refusals = {inSet(refusals.notTerminals),
                      inSet(refusals.inputUnreadable),
                      inSet(refusals.outputUnwritable),
                      inSet(refusals.notOneTerminal),
                      inSet(refusals.termUnset),
                      inSet(refusals.unknownTerminal),
                      inSet(refusals.noCursorMotion),
                      texts::EscapedForDisplay(term != nullptr ? term : "", utf8)};
  notices.rowsNeeded = 24;  // row 25 only ever holds the screen's background
  return notices;
}

// The screen's options from what the command line and the environment chose.
calendar::ScreenOptions ScreenOptionsOf(const printed_calendar::CalendarOptions& chosen) {
  return {chosen.reform, chosen.mondayFirst ? calendar_math::WeekStart::kMonday
                                            : calendar_math::WeekStart::kSunday};
}

}  // namespace

int main(int argc, char** argv) {
  // A printed text meets a closed pipe as a write error it reports, not as a silent end.
  console::IgnoreBrokenPipe();
  const bool utf8 = texts::EnvironmentWritesUtf8();
  printed_calendar::CalendarOptions chosen;
  // Today marked in a printed calendar as the terminal shows reverse video; never in a pipe.
  const console::ReverseVideo reverse = console::StandardOutputReverseVideo();
  chosen.markOn = reverse.on;
  chosen.markOff = reverse.off;
  if (const std::optional<int> status =
          printed_calendar::AnswerCommandLine(argc, argv, CALENDARIO_VERSION, utf8, chosen)) {
    return *status;
  }
  const calendar::ScreenOptions options = ScreenOptionsOf(chosen);
  return console::RunOnTerminal([&options] { return calendar::Main(options); }, NoticesOf(utf8),
                                utf8);
}

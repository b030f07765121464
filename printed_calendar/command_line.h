// The command line of calendario: the options, and the date words that ask for a printed month,
// year or day instead of the screen. Everything it answers goes to the standard streams, with
// no terminal and before the screen is touched. Years are astronomical (1 BC = 0) once read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "printed_calendar/calendar_options.h"

namespace printed_calendar {

// What the arguments ask for.
// kThreeMonths: the month before, the month and the month after, compact.
enum class Request { kScreen, kHelp, kVersion, kMonth, kThreeMonths, kYear, kDay, kRefused };

// How many months -1 or -3 asked for: the default (a date's own form), one boxed, or three.
enum class Months { kAsGiven, kOne, kThree };

struct CommandLine {
  Request request = Request::kScreen;
  CalendarOptions options;
  Months months = Months::kAsGiven;
  bool thisMonth = false;  // kMonth, kThreeMonths: today's month, since no date was given
  std::int16_t day = 0;    // kDay: the day of the month
  std::int16_t month = 0;  // kMonth, kThreeMonths, kDay: 1-12
  std::int16_t year = 0;   // kMonth, kThreeMonths, kYear, kDay: astronomical, -4712 to 3000
  std::string refusal;     // kRefused: the line for stderr, ending in "\n": UTF-8 texts and
                           // the user's words as given, cut at 40 characters, not escaped
};

// Reads argv[1] to argv[argc - 1]: options anywhere up to "--", and up to four date words
// (GIORNO MESE ANNO EPOCA, the era last); -1 and -3 take MESE ANNO [EPOCA] or no date (then
// thisMonth), and leave request kScreen only without them and without a date. reformVariable is
// CALENDARIO_RIFORMA's value (nullptr or empty when unset), the reform unless --riforma gives one.
// A bad option, value, word or date gives kRefused with the line that names it and why; --help and
// --version, the first of them, win over the words and the variable. utf8 is the character set
// the refusal goes out in, which decides the spellings of --stile it lists.
CommandLine ReadCommandLine(int argc, const char* const* argv, const char* reformVariable,
                            bool utf8 = true);

// Answers what the arguments ask for on the standard streams and returns the exit status:
// 0 for a printed text, 2 (one line on stderr) for refused arguments or a refused
// CALENDARIO_RIFORMA, 1 when standard output cannot be written. Without a date it prints
// today's month when standard input or output is not a terminal; on a terminal, with no
// request but the screen's, it writes nothing, sets options and returns nullopt. options
// comes in with the bytes that mark today (markOn, markOff; "" for no mark). version is the
// text after "calendario " ("1.0.0"); utf8 is the program's character set
// (texts/character_set.h), in which every text goes out.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const char* version,
                                     bool utf8, CalendarOptions& options);

}  // namespace printed_calendar

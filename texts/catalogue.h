// The catalogue of every text the program shows, as one table per language: the calendar's
// words (month and weekday names, eras, the articles before a day), the screen's fixed lines and
// form, the notices and refusals the terminal shows, the printed calendar's words, and the
// command line's messages, --help and --version. Texts are UTF-8 (the screen's and the notices'
// are ASCII, which code page 437 shares); "{name}" marks where a message takes a value, filled
// in by Filled. The program has one language, Italian; another would be one more table.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace texts {

// An article or preposition before a day's number: as written before a consonant ("al "), and
// as elided before a number whose name begins with a vowel ("all'").
struct Article {
  std::string_view plain;
  std::string_view elided;
};

// The calendar's words, shared by the screen and the printed calendar.
struct CalendarWords {
  // MonthNames: the twelve month names in capitals, each filled with blanks to 9 characters,
  // so that month m is characters 9m-8 to 9m (from 1).
  std::string_view monthNames;
  std::array<std::string_view, 12> months;       // small letters, January first: "gennaio"
  std::array<std::string_view, 7> weekdays;      // small letters, Sunday first: "domenica"
  std::array<std::string_view, 7> weekdayHeads;  // the grid's, Sunday first: "Dom"
  std::array<std::string_view, 7> compactHeads;  // the compact grid's, Sunday first: "Do"
  std::string_view eraSuffixes;                  // EraSuffixes: before Christ, then after
  std::string_view beforeChristLetter;           // the era as typed: "A"
  std::string_view afterChristLetter;            // "D"
  Article the;                                   // "il 4", "l'8"
  Article to;                                    // "al 4", "all'8"
  Article from;                                  // "dal 15", "dall'11"
  std::array<std::int16_t, 2> elidingDays;       // the days whose names begin with a vowel
  std::string_view firstOfMonth;                 // the first day as a date writes it: "1º"
  std::string_view julian;                       // the calendars' names: "giuliano"
  std::string_view gregorian;                    // "gregoriano"
};

// The screen's own texts, each written whole at its place, and the texts the terminal shows
// in its place in a window too small ("{size}" stands for the window's columns x rows).
struct ScreenTexts {
  std::string_view title;
  std::string_view monthHint;
  std::string_view yearZeroHint;
  std::string_view escHint;
  std::string_view monthLabel;
  std::string_view yearLabel;
  std::string_view eraLabel;
  std::string_view eraHint;
  // The reform's line: "{until} 4 ottobre 1582{then} 15{end}", or one calendar throughout.
  std::string_view reformUntil;
  std::string_view reformThen;
  std::string_view reformEnd;
  std::string_view julianThroughout;
  std::string_view gregorianThroughout;
  std::array<std::string_view, 3> tooSmall;  // longest first
  std::string_view wayOut;
};

// Why the program cannot run on the terminal, each after the program's name and ": ";
// "{term}" stands for the value of TERM.
struct TerminalTexts {
  std::string_view notTerminals;
  std::string_view inputUnreadable;
  std::string_view outputUnwritable;
  std::string_view notOneTerminal;
  std::string_view termUnset;
  std::string_view unknownTerminal;
  std::string_view noCursorMotion;
};

// The printed calendar's words around its numbers.
struct PrintedTexts {
  std::string_view easter;         // "Pasqua: " before the weekday and date
  std::string_view inForce;        // "Calendario in vigore: " before the calendar's name
  std::string_view dayNumber;      // "Giorno giuliano: "
  std::string_view dayOfYear;      // "Giorno dell'anno: "
  std::string_view otherCalendar;  // between the other calendar's date and its name
};

// The words of old documents' dates: the Roman date's Latin abbreviations (each with its dot;
// the words a user types for them are these, in any case and with or without dots), the names
// of the year styles, indictions and movable feasts in their chronology's order, and the
// printed lines' labels.
struct DocumentTexts {
  std::array<std::string_view, 12> romanMonths;  // "Ian.", January first
  std::string_view quintilis;                    // July's name before 44 BC: "Quint."
  std::string_view sextilis;                     // August's before 8 BC: "Sext."
  std::array<std::string_view, 3> romanDays;     // Kalends, Nones, Ides: "Kal."
  // The Latin words typed after a count for each kind, as documents write them: "kalendas".
  std::array<std::array<std::string_view, 2>, 3> romanDayLatin;
  std::string_view anteDiem;                      // "a.d."
  std::string_view pridie;                        // "prid."
  std::string_view bissextile;                    // "bis"
  std::array<std::string_view, 3> romanDayNames;  // in a refusal: "calende"
  Article of;                                     // "di febbraio", "d'aprile"
  std::array<std::string_view, 6> styles;         // "comune", YearStyle's order
  std::array<std::string_view, 6> styleNames;     // as printed: "comune", "della Natività"
  std::string_view nativityPlain;                 // natività typed without its accent
  std::string_view spellingsOr;                   // " o " between two spellings of a style
  std::array<std::string_view, 3> indictions;     // "romana", IndictionKind's order
  std::array<std::string_view, 11> feasts;        // "Settuagesima", Feast's order
  std::string_view isoWeek;                       // "Settimana ISO: "
  std::string_view proleptic;                     // after the week of a Julian day
  std::string_view romanDate;                     // "Data romana: "
  std::string_view indiction;                     // "Indizione: "
  std::string_view indictionsLabel;               // "Indizioni: ", before two or three
  std::string_view style;                         // "Stile " before the style's name
  std::string_view feast;                         // "Festa mobile: "
  std::string_view letter;                        // "Lettera domenicale: "
  std::string_view letters;                       // "Lettere domenicali: "
  std::string_view lettersThen;     // before the letters of a reform\'s Gregorian days: ", poi "
  std::string_view goldenNumber;    // "Numero d'oro: "
  std::string_view orthodoxEaster;  // "{date}" and "{julian}", its Julian day and month
};

// The command line's texts: --help in two parts around the reform table, --version's licence,
// the refusals (after the program's name and ": "; "{word}" is the refused word in quotes),
// and the failed write with its reasons.
struct Messages {
  std::string_view usageStart;
  std::string_view usageEnd;
  std::string_view reformTableThen;  // between a change's two days in --help's table
  std::string_view licence;
  std::string_view usageHint;  // after a refusal of the command line's shape
  std::string_view badOption;
  std::string_view ambiguousOption;  // "{names}": the long options it begins
  std::string_view missingValue;     // "{option}": the option as written, "--riforma"
  std::string_view unwantedValue;    // "{option}"
  std::string_view monthsWantMonth;  // "{option}": -1 or -3 with a date that is not a month
  std::string_view tooManyWords;
  std::string_view missingYear;
  std::string_view badEra;
  std::string_view yearNotDigits;
  std::string_view yearZero;
  std::string_view yearOutOfRange;  // "{range}": one of the two below
  std::string_view yearsBeforeChrist;
  std::string_view yearsAfterChrist;
  std::string_view badMonth;
  std::string_view badDay;
  std::string_view dayPastMonth;   // "{month}", "{year}", "{last}"
  std::string_view dayDropped;     // "{day}", "{month}", "{year}", "{before}", "{after}"
  std::string_view badReform;      // "{value}" in quotes, "{codes}"
  std::string_view badReformDate;  // "{value}": digits and dashes that are no reform's date
  std::string_view writeFailed;    // "{reason}": one of the four below, or the system's
  std::string_view closedPipe;
  std::string_view noSpace;
  std::string_view outputClosed;
  std::string_view inputOutputError;
  // The dates of old documents.
  std::string_view badStyle;  // "{word}", "{styles}"
  std::string_view styleNeedsADay;
  std::string_view styleWithDayNumber;
  std::string_view styledYearOutOfRange;  // "{date}" as written, "{style}", "{modern}" year
  std::string_view styledYears;           // "{last}": yearOutOfRange's range for a style
  std::string_view badDayNumber;          // "{word}", "{last}"
  std::string_view dayNumberWithDate;     // "{word}"
  std::string_view notANumeral;           // "{word}"
  std::string_view noRomanDay;            // "{word}"
  std::string_view anteDiemCount;
  std::string_view missingMonth;     // "{word}"
  std::string_view badMonthOrLatin;  // "{word}"
  std::string_view badRomanDate;     // "{word}" the Roman date typed, "{why}" one below
  std::string_view bissextileOutOfPlace;
  std::string_view bissextileInCommonYear;
  std::string_view romanCountTooLong;  // "{days}" ("calende di febbraio"), "{longest}"
};

struct Catalogue {
  CalendarWords calendar;
  ScreenTexts screen;
  TerminalTexts terminal;
  PrintedTexts printed;
  DocumentTexts documents;
  Messages messages;
};

// The table of the language the program shows: Italian.
const Catalogue& Shown();

// text with each "{name}" of values replaced by its value; a name without a value stays as it
// is, and a value is never read for names again.
std::string Filled(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}  // namespace texts

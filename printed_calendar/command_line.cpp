// The command line: options anywhere up to "--", then the date words of the printed forms,
// each read and checked on its own so that a refusal can name the word and say why. The texts
// are Italian like the screen's, in UTF-8 with their accented letters where the locale's
// character set is UTF-8, and with the letter and an apostrophe ("e'") elsewhere.
#include "printed_calendar/command_line.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"
#include "printed_calendar/printed_calendar.h"
#include "printed_calendar/printed_day.h"
#include "printed_calendar/reform_option.h"
#include "printed_calendar/standard_output.h"
#include "texts/calendar_words.h"
#include "texts/date_words.h"
#include "texts/locale_text.h"
#include "texts/numbers.h"

namespace printed_calendar {

namespace {

using texts::CivilDate;
using texts::DayAfter;
using texts::ForLocale;
using texts::IsAllDigits;
using texts::MonthWord;
using texts::YearWords;

constexpr int kBadArgument = 2;  // a usage error, as other command-line programs report it

// The years the calendar covers, as the user writes them with an era.
constexpr int kLastYearAfterChrist = 3000;
constexpr int kLastYearBeforeChrist = 4713;
constexpr int kLastDayOfAnyMonth = 31;
constexpr std::size_t kMostWords = 4;  // GIORNO MESE ANNO EPOCA

constexpr char kUsageStart[] =
    "Uso: calendario [OPZIONI]\n"
    "     calendario [OPZIONI] MESE ANNO [EPOCA]\n"
    "     calendario [OPZIONI] ANNO [EPOCA]\n"
    "     calendario [OPZIONI] GIORNO MESE ANNO [EPOCA]\n"
    "Calendario perpetuo per il terminale, dal 4713 a.C. al 3000 d.C. Senza date\n"
    "mostra un mese alla volta, scelto nel modulo: mese, anno ed epoca.\n"
    "Il calendario è giuliano fino al 4 ottobre 1582, gregoriano dal 15 ottobre, se\n"
    "--riforma non sceglie un altro passaggio.\n"
    "Tasti: Invio avanti, Esc indietro (dal mese esce), Sinistra, Destra, Ins, Canc.\n"
    "Con una data stampa il calendario, senza bisogno di un terminale:\n"
    "  calendario ott 1582   il mese (MESE: gen feb mar apr mag giu lug ago set ott\n"
    "                        nov dic, in lettere piccole o grandi, o da 1 a 12)\n"
    "  calendario 1582       l'anno, due mesi per riga, con la data della Pasqua\n"
    "  calendario 44 A       l'anno 44 a.C. (EPOCA: D d.C., se manca, o A a.C.;\n"
    "                        ANNO da 1 a 3000 d.C. o da 1 a 4713 a.C.)\n"
    "  calendario 4 10 1582  il giorno: giorno della settimana, calendario in\n"
    "                        vigore, giorno giuliano, giorno dell'anno e la stessa\n"
    "                        data nell'altro calendario\n"
    "Opzioni:\n"
    "  -m, --lunedi   settimane da lunedì, stampate e sullo schermo\n"
    "  --riforma R    il passaggio dal calendario giuliano al gregoriano (anche con\n"
    "                 la variabile CALENDARIO_RIFORMA): il codice di un paese, una\n"
    "                 data AAAA-MM-GG (il primo giorno gregoriano, dal 1582-10-15\n"
    "                 al 3000-12-31), giuliano o gregoriano (un solo calendario).\n"
    "                 I paesi, con l'ultimo giorno giuliano e il primo gregoriano:\n";

constexpr char kUsageEnd[] =
    "  -h, --help     mostra questo aiuto ed esce\n"
    "      --version  mostra la versione e la licenza ed esce\n"
    "  --             quel che segue è una data, non un'opzione\n"
    "Il manuale: man calendario\n";

constexpr char kReformVariable[] = "CALENDARIO_RIFORMA";
constexpr std::string_view kReformOption = "--riforma";

constexpr char kLicence[] =
    "Copyright (c) 2026 The calendario authors\n"
    "Licenza MIT: è software libero, senza alcuna garanzia.\n";

constexpr std::string_view kUsageHint = " (l'uso è in: calendario --help)";

std::string Quoted(std::string_view word) {
  std::string quoted = "\"";
  quoted += word;
  quoted += '"';
  return quoted;
}

// why with its control characters (only a user's word can hold one) written out as "\n",
// "\t" or "\x1b", so that the refusal stays one line and sends the terminal no control.
std::string Visible(std::string_view why) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  constexpr unsigned char kDelete = 0x7F;
  std::string shown;
  for (const char character : why) {
    const auto byte = static_cast<unsigned char>(character);
    if (character == '\n') {
      shown += "\\n";
    } else if (character == '\t') {
      shown += "\\t";
    } else if (byte < 0x20 || byte == kDelete) {
      shown += "\\x";
      shown += kHexDigits[byte >> 4];
      shown += kHexDigits[byte & 0x0F];
    } else {
      shown += character;
    }
  }
  return shown;
}

CommandLine Refused(const std::string& why) {
  CommandLine line;
  line.request = Request::kRefused;
  line.refusal = "calendario: " + Visible(why) + "\n";
  return line;
}

// The value of a word of digits, held at 99999 for longer numbers.
int DigitsValue(std::string_view word) {
  constexpr int kHeld = 99999;
  int value = 0;
  for (const char digit : word) {
    value = std::min(value * 10 + (digit - '0'), kHeld);
  }
  return value;
}

// word with a to z as capitals: by hand, since toupper follows the locale the environment may
// have loaded (where "i" has another capital, "giu" and "dic" would match no month).
std::string InCapitals(std::string_view word) {
  std::string capitals(word);
  for (char& letter : capitals) {
    if (letter >= 'a' && letter <= 'z') {
      letter = static_cast<char>(letter - 'a' + 'A');
    }
  }
  return capitals;
}

// The month a word names: its abbreviation in any case, or its number 1-12; 0 for none.
std::int16_t MonthOfWord(std::string_view word) {
  if (IsAllDigits(word)) {
    const int number = DigitsValue(word);
    return static_cast<std::int16_t>(number >= 1 && number <= 12 ? number : 0);
  }
  return texts::MatchMonth(InCapitals(word));
}

// Each reader below sets its result from a word and returns "", or the reason it refuses it.

std::string ReadEra(std::string_view word, bool& beforeChrist) {
  const std::string capitals = InCapitals(word);
  if (capitals != "A" && capitals != "D") {
    return "epoca non valida " + Quoted(word) + ": A (a.C.) o D (d.C.)";
  }
  beforeChrist = capitals == "A";
  return "";
}

std::string ReadYear(std::string_view word, bool beforeChrist, std::int16_t& year) {
  if (!IsAllDigits(word)) {
    return "anno non valido " + Quoted(word) +
           ": si scrive in cifre, da 1 a 3000 d.C. o da 1 a 4713 a.C.";
  }
  const int number = DigitsValue(word);
  if (number == 0) {
    return "anno non valido " + Quoted(word) + ": l'anno 0 non esiste (1 a.C. si scrive 1 A)";
  }
  const int last = beforeChrist ? kLastYearBeforeChrist : kLastYearAfterChrist;
  if (number > last) {
    return "anno fuori intervallo " + Quoted(word) + ": con l'epoca " +
           (beforeChrist ? "A va da 1 a 4713" : "D va da 1 a 3000");
  }
  year = static_cast<std::int16_t>(beforeChrist ? 1 - number : number);
  return "";
}

std::string ReadMonth(std::string_view word, std::int16_t& month) {
  month = MonthOfWord(word);
  if (month == 0) {
    return "mese non riconosciuto " + Quoted(word) +
           ": gen feb mar apr mag giu lug ago set ott nov dic, o da 1 a 12";
  }
  return "";
}

// "al 4 ottobre" after its article ("il", "al"), with the year as well when withYear.
std::string DayAndMonth(std::string_view article, const CivilDate& date, bool withYear) {
  std::string text = DayAfter(article, date.day) + " " + MonthWord(date.month);
  if (withYear) {
    text += ' ';  // appended: g++ 12 sees a false overlap (-Wrestrict) in " " + std::string
    text += YearWords(date.year);
  }
  return text;
}

std::string ReadDay(std::string_view word, std::int16_t month, std::int16_t year,
                    calendar_math::JulianDay reform, std::int16_t& day) {
  const int number = IsAllDigits(word) ? DigitsValue(word) : 0;
  if (number < 1 || number > kLastDayOfAnyMonth) {
    return "giorno non valido " + Quoted(word) + ": un numero da 1 a 31";
  }
  day = static_cast<std::int16_t>(number);
  if (calendar_math::IsValidDate(day, month, year, reform) == 0) {
    const calendar_math::MonthShape shape = calendar_math::MonthShapeOf(month, year, reform);
    const CivilDate last = texts::DateOf(
        calendar_math::JulianDayToDate(shape.dayBeforeFirst + shape.dayCount, reform));
    return "giorno non valido " + Quoted(word) + ": " + MonthWord(month) + " " + YearWords(year) +
           " finisce " + DayAfter("il", last.day);
  }
  if (calendar_math::DateExists(day, month, year, reform) != 0) {
    return "";
  }
  // A valid date that does not exist: one of the days the reform dropped.
  const CivilDate before = texts::DateOf(calendar_math::JulianDayToDate(reform - 1.0, reform));
  const CivilDate after = texts::DateOf(calendar_math::JulianDayToDate(reform, reform));
  const bool otherYear = before.year != after.year;
  std::string afterText = DayAfter("il", after.day);
  if (otherYear || before.month != after.month) {
    afterText = DayAndMonth("il", after, otherYear);
  }
  return DayAfter("il", day) + " " + MonthWord(month) + " " + YearWords(year) +
         " non esiste: " + DayAndMonth("al", before, otherYear) + " segue " + afterText;
}

// Reads the date words into line: ANNO, MESE ANNO or GIORNO MESE ANNO, and an era after them.
CommandLine ReadDate(const std::vector<std::string_view>& words, CommandLine line) {
  if (words.size() > kMostWords) {
    return Refused("troppi argomenti: " + Quoted(words[kMostWords]) + " in più" +
                   std::string(kUsageHint));
  }
  const std::string_view last = words.back();
  const bool lastIsNumber = !last.empty() && std::isdigit(static_cast<unsigned char>(last[0]));
  // A month where the year belongs, at the end or before the era ("ott", "4 ott", "ott A").
  const auto missingYear = [](std::string_view word) {
    return Refused("manca l'anno dopo il mese " + Quoted(word) + std::string(kUsageHint));
  };
  if (words.size() < kMostWords && !lastIsNumber && MonthOfWord(last) != 0) {
    return missingYear(last);
  }
  bool beforeChrist = false;
  std::size_t parts = words.size();
  if (words.size() == kMostWords || (words.size() > 1 && !lastIsNumber)) {
    if (const std::string why = ReadEra(last, beforeChrist); !why.empty()) {
      return Refused(why);
    }
    --parts;
    if (!IsAllDigits(words[parts - 1]) && MonthOfWord(words[parts - 1]) != 0) {
      return missingYear(words[parts - 1]);
    }
  }
  if (const std::string why = ReadYear(words[parts - 1], beforeChrist, line.year); !why.empty()) {
    return Refused(why);
  }
  line.request = Request::kYear;
  if (parts >= 2) {
    if (const std::string why = ReadMonth(words[parts - 2], line.month); !why.empty()) {
      return Refused(why);
    }
    line.request = Request::kMonth;
  }
  if (parts == 3) {
    if (const std::string why =
            ReadDay(words[0], line.month, line.year, line.options.reform, line.day);
        !why.empty()) {
      return Refused(why);
    }
    line.request = Request::kDay;
  }
  return line;
}

// The reform's date as the table of --help writes it: "4 ottobre 1582".
std::string TableDate(const CivilDate& date) {
  return std::to_string(date.day) + " " + MonthWord(date.month) + " " + std::to_string(date.year);
}

bool SameChange(const CountryReform& one, const CountryReform& other) {
  return one.lastJulian == other.lastJulian && one.firstGregorian == other.firstGregorian;
}

// The countries of --riforma, one line for each change, the codes that share it together.
std::string ReformTable() {
  constexpr std::size_t kCodesWidth = 13;
  const std::string indent(19, ' ');
  const auto countries = CountryReforms();
  std::string table;
  for (std::size_t first = 0; first < countries.size();) {
    std::string codes;
    std::size_t next = first;
    for (; next < countries.size() && SameChange(countries[next], countries[first]); ++next) {
      codes += std::string(countries[next].code) + " ";
    }
    codes.resize(std::max(codes.size(), kCodesWidth), ' ');
    table += indent + codes + TableDate(countries[first].lastJulian) + ", poi " +
             TableDate(countries[first].firstGregorian) + "\n";
    first = next;
  }
  return table;
}

// Reads a reform value into options and returns "", or returns why it refuses it (from, when
// not empty, names where the value came from).
std::string ReadReform(std::string_view value, std::string_view from, CalendarOptions& options) {
  std::string why;
  if (ParseReform(value, options.reform, why)) {
    return "";
  }
  return from.empty() ? why : std::string(from) + ": " + why;
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv, const char* reformVariable) {
  CommandLine line;
  std::vector<std::string_view> words;
  Request asked = Request::kScreen;  // the first of --help and --version
  bool optionsEnded = false;
  bool reformChosen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      words.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-h" || argument == "--help") {
      asked = asked == Request::kScreen ? Request::kHelp : asked;
    } else if (argument == "--version") {
      asked = asked == Request::kScreen ? Request::kVersion : asked;
    } else if (argument == "-m" || argument == "--lunedi") {
      line.options.mondayFirst = true;
    } else if (argument == kReformOption || argument.starts_with("--riforma=")) {
      const bool attached = argument != kReformOption;
      if (!attached && i + 1 == argc) {
        return Refused("manca il valore di --riforma" + std::string(kUsageHint));
      }
      const std::string_view value =
          attached ? argument.substr(kReformOption.size() + 1) : std::string_view(argv[++i]);
      if (const std::string why = ReadReform(value, "", line.options); !why.empty()) {
        return Refused(why);
      }
      reformChosen = true;
    } else {
      return Refused("opzione non riconosciuta " + Quoted(argument) + std::string(kUsageHint));
    }
  }
  if (asked != Request::kScreen) {
    line.request = asked;
    return line;
  }
  // The environment gives the reform the option does not; an empty value counts as unset.
  if (!reformChosen && reformVariable != nullptr && *reformVariable != '\0') {
    if (const std::string why = ReadReform(reformVariable, kReformVariable, line.options);
        !why.empty()) {
      return Refused(why);
    }
  }
  if (words.empty()) {
    return line;
  }
  return ReadDate(words, line);
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const char* version,
                                     CalendarOptions& options) {
  texts::UseEnvironmentLocale();
  const CommandLine line = ReadCommandLine(argc, argv, std::getenv(kReformVariable));
  const bool utf8 = texts::LocaleIsUtf8();
  const PrintStyle style = {utf8,
                            line.options.mondayFirst ? calendar_math::WeekStart::kMonday
                                                     : calendar_math::WeekStart::kSunday,
                            line.options.reform};
  switch (line.request) {
    case Request::kScreen:
      options = line.options;
      return std::nullopt;
    case Request::kRefused:
      std::fputs(ForLocale(line.refusal, utf8).c_str(), stderr);
      return kBadArgument;
    case Request::kHelp:
      return PrintAll(ForLocale(kUsageStart + ReformTable() + kUsageEnd, utf8));
    case Request::kVersion:
      return PrintAll("calendario " + std::string(version) + "\n" + ForLocale(kLicence, utf8));
    case Request::kMonth:
      return PrintAll(ForLocale(PrintedMonth(line.month, line.year, style), utf8));
    case Request::kYear:
      return PrintAll(ForLocale(PrintedYear(line.year, style), utf8));
    case Request::kDay:
      return PrintAll(ForLocale(PrintedDay(line.day, line.month, line.year, style), utf8));
  }
  return kBadArgument;
}

}  // namespace printed_calendar

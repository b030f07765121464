// The command line: options anywhere up to "--", then the date words of the printed forms,
// each read and checked on its own so that a refusal can name the word and say why. The texts
// come from the catalogue, in UTF-8 with their accented letters where the program writes UTF-8,
// and with the letter and an apostrophe ("e'") elsewhere.
#include "printed_calendar/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string_view>
#include <tuple>
#include <vector>

#include "calendar_math/ascii.h"
#include "calendar_math/calendar_math.h"
#include "calendar_math/civil_date.h"
#include "calendar_math/month_shape.h"
#include "chronology/roman_date.h"
#include "chronology/year_style.h"
#include "printed_calendar/option_reader.h"
#include "printed_calendar/printed_calendar.h"
#include "printed_calendar/printed_day.h"
#include "printed_calendar/reform_option.h"
#include "printed_calendar/standard_output.h"
#include "texts/calendar_words.h"
#include "texts/catalogue.h"
#include "texts/character_set.h"
#include "texts/date_words.h"
#include "texts/document_words.h"
#include "texts/escaping.h"

namespace printed_calendar {

namespace {

using calendar_math::IsAllDigits;
using texts::CivilDate;
using texts::DayAfter;
using texts::Filled;
using texts::ForLocale;
using texts::MonthWord;
using texts::YearWords;

const texts::Messages& Said() {
  return texts::Shown().messages;
}

constexpr int kBadArgument = 2;  // a usage error, as other command-line programs report it

// The years the calendar covers, as the user writes them with an era.
constexpr int kLastYearAfterChrist = 3000;
constexpr int kLastYearBeforeChrist = 4713;
constexpr int kLastDayOfAnyMonth = 31;
constexpr std::size_t kMostWords = 4;  // GIORNO MESE ANNO EPOCA
constexpr std::int16_t kFirstYear = -4712;
constexpr std::int16_t kLastYear = 3000;
constexpr std::int32_t kLastDayNumber = 2817152;  // 31 December 3000
constexpr std::int16_t kLongestRomanCount = 20;   // more than any month counts
constexpr std::int16_t kAnyLeapYear = 4;          // AD 4, leap in both calendars

constexpr char kReformVariable[] = "CALENDARIO_RIFORMA";

// How much of a refused word a refusal shows: a longer one is cut, with "…" after it.
constexpr std::size_t kShownCharacters = 40;

std::string Cut(std::string_view word) {
  return texts::CutForDisplay(word, kShownCharacters);
}

// A refusal, as read: the user's words in it as given (cut, not yet escaped).
CommandLine Refused(const std::string& why) {
  CommandLine line;
  line.request = Request::kRefused;
  line.refusal = "calendario: " + why + "\n";
  return line;
}

// The value of a word of digits, held at 99999 for longer numbers.
int DigitsValue(std::string_view word) {
  constexpr int kHeld = 99999;
  return calendar_math::DigitsValue(word, kHeld);
}

// word with a to z as capitals.
std::string InCapitals(std::string_view word) {
  std::string capitals(word);
  for (char& letter : capitals) {
    letter = calendar_math::AsciiCapital(letter);
  }
  return capitals;
}

// The month a word names: its abbreviation or its whole name in any case ("ott", "Ottobre"),
// or its number 1-12; 0 for none.
std::int16_t MonthOfWord(std::string_view word) {
  if (IsAllDigits(word)) {
    const int number = DigitsValue(word);
    return static_cast<std::int16_t>(number >= 1 && number <= 12 ? number : 0);
  }
  const std::string capitals = InCapitals(word);
  for (std::int16_t month = 1; month <= 12; ++month) {
    std::string name = texts::MonthName(month);
    name.erase(name.find_last_not_of(' ') + 1);
    if (capitals == name) {
      return month;
    }
  }
  return texts::MatchMonth(capitals);
}

// Each reader below sets its result from a word and returns "", or the reason it refuses it.

std::string ReadEra(std::string_view word, bool& beforeChrist) {
  const texts::CalendarWords& words = texts::Shown().calendar;
  const std::string capitals = InCapitals(word);
  if (capitals != words.beforeChristLetter && capitals != words.afterChristLetter) {
    return Filled(Said().badEra, {{"word", Cut(word)}});
  }
  beforeChrist = capitals == words.beforeChristLetter;
  return "";
}

// styled: the year a document in a style writes, which may lie one year beyond either end of
// the range (its modern year is checked once the day is known).
std::string ReadYear(std::string_view word, bool beforeChrist, std::int16_t& year,
                     bool styled = false) {
  if (!IsAllDigits(word)) {
    return Filled(Said().yearNotDigits, {{"word", Cut(word)}});
  }
  const int number = DigitsValue(word);
  if (number == 0) {
    return Filled(Said().yearZero, {{"word", Cut(word)}});
  }
  const int last = beforeChrist ? kLastYearBeforeChrist : kLastYearAfterChrist;
  if (number > last + (styled ? 1 : 0)) {
    const texts::CalendarWords& words = texts::Shown().calendar;
    const std::string styledRange =
        Filled(Said().styledYears,
               {{"letter", beforeChrist ? words.beforeChristLetter : words.afterChristLetter},
                {"last", std::to_string(last + 1)}});
    return Filled(Said().yearOutOfRange, {{"word", Cut(word)},
                                          {"range", styled         ? std::string_view(styledRange)
                                                    : beforeChrist ? Said().yearsBeforeChrist
                                                                   : Said().yearsAfterChrist}});
  }
  year = static_cast<std::int16_t>(beforeChrist ? 1 - number : number);
  return "";
}

std::string ReadMonth(std::string_view word, std::int16_t& month) {
  month = MonthOfWord(word);
  if (month == 0) {
    return Filled(Said().badMonth, {{"word", Cut(word)}});
  }
  return "";
}

// "al 4 ottobre" after its article ("il", "al"), with the year as well when withYear.
std::string DayAndMonth(const texts::Article& article, const CivilDate& date, bool withYear) {
  std::string text = DayAfter(article, date.day) + " " + MonthWord(date.month);
  if (withYear) {
    text += ' ';  // appended: g++ 12 sees a false overlap (-Wrestrict) in " " + std::string
    text += YearWords(date.year);
  }
  return text;
}

// Whether a date only the Julian calendar has (29 February of a year the Gregorian rule makes
// common) is one of the dates the reform dropped: after its last Julian day, before its first
// Gregorian one.
bool DroppedJulianDate(const CivilDate& date, calendar_math::JulianDay reform) {
  if (calendar_math::IsValidDate(date.day, date.month, date.year,
                                 calendar_math::kJulianEverywhere) == 0) {
    return false;
  }
  const auto order = [](const CivilDate& of) { return std::tuple(of.year, of.month, of.day); };
  const CivilDate before = calendar_math::CivilDateOf(reform - 1.0, reform);
  const CivilDate after = calendar_math::CivilDateOf(reform, reform);
  return order(before) < order(date) && order(date) < order(after);
}

std::string ReadDay(std::string_view word, std::int16_t month, std::int16_t year,
                    calendar_math::JulianDay reform, std::int16_t& day) {
  const texts::CalendarWords& words = texts::Shown().calendar;
  const texts::Article& the = words.the;
  const int number = IsAllDigits(word) ? DigitsValue(word) : 0;
  if (number < 1 || number > kLastDayOfAnyMonth) {
    return Filled(Said().badDay, {{"word", Cut(word)}});
  }
  day = static_cast<std::int16_t>(number);
  if (calendar_math::IsValidDate(day, month, year, reform) == 0 &&
      !DroppedJulianDate({day, month, year}, reform)) {
    const calendar_math::MonthShape shape = calendar_math::MonthShapeOf(month, year, reform);
    const CivilDate last =
        calendar_math::CivilDateOf(shape.dayBeforeFirst + shape.dayCount, reform);
    return Filled(Said().dayPastMonth, {{"word", Cut(word)},
                                        {"month", MonthWord(month)},
                                        {"year", YearWords(year)},
                                        {"last", DayAfter(the, last.day)}});
  }
  if (calendar_math::DateExists(day, month, year, reform) != 0) {
    return "";
  }
  // A valid date that does not exist: one of the days the reform dropped.
  const calendar_math::ReformChange change = calendar_math::ReformChangeOf(reform);
  const CivilDate& before = change.lastJulian;
  const CivilDate& after = change.firstGregorian;
  const bool otherYear = before.year != after.year;
  std::string afterText = DayAfter(the, after.day);
  if (otherYear || before.month != after.month) {
    afterText = DayAndMonth(the, after, otherYear);
  }
  return Filled(Said().dayDropped, {{"day", DayAfter(the, day)},
                                    {"month", MonthWord(month)},
                                    {"year", YearWords(year)},
                                    {"before", DayAndMonth(words.to, before, otherYear)},
                                    {"after", afterText}});
}

// The modern year of the day in the year a document in style wrote, or why it leaves the range.
std::string ReadStyledYear(std::int16_t day, std::int16_t month, std::int16_t written,
                           std::optional<chronology::YearStyle> style, std::int16_t& year) {
  if (!style) {
    year = written;
    return "";
  }
  const std::int16_t modern = chronology::ModernYear(day, month, written, *style);
  if (modern < kFirstYear || modern > kLastYear) {
    return Filled(Said().styledYearOutOfRange,
                  {{"date", DayAndMonth(texts::Shown().calendar.the, {day, month, written}, true)},
                   {"style", texts::YearStyleName(*style)},
                   {"modern", YearWords(modern)}});
  }
  year = modern;
  return "";
}

// Why the Roman date names no day of the year: a bis out of place, a day the reform dropped,
// or a count the month does not have. written is the Roman date as typed, each word cut.
std::string RomanRefusal(const std::string& written, const chronology::RomanDate& roman,
                         std::int16_t year, calendar_math::JulianDay reform) {
  const auto refused = [&](std::string_view why) {
    return Filled(Said().badRomanDate, {{"word", written}, {"why", why}});
  };
  constexpr std::int16_t kMarch = 3;
  constexpr std::int16_t kBissextileCount = 6;
  if (roman.bissextile && !(roman.kind == chronology::RomanDay::kKalendae &&
                            roman.month == kMarch && roman.count == kBissextileCount)) {
    return refused(Said().bissextileOutOfPlace);
  }
  CivilDate named;
  for (const calendar_math::JulianDay calendar :
       {calendar_math::kJulianEverywhere, calendar_math::kGregorianEverywhere}) {
    std::int16_t day = 0;
    if (chronology::CivilDateOfRoman(roman, year, named, calendar)) {
      if (std::string dropped = ReadDay(std::to_string(named.day), named.month, year, reform, day);
          !dropped.empty()) {
        return dropped;
      }
    }
  }
  if (roman.bissextile) {
    return refused(Said().bissextileInCommonYear);
  }
  std::int16_t longest = kLongestRomanCount;
  for (; longest > 2; --longest) {
    chronology::RomanDate counted = roman;
    counted.count = longest;
    if (chronology::CivilDateOfRoman(counted, year, named, calendar_math::kJulianEverywhere) ||
        chronology::CivilDateOfRoman(counted, year, named, calendar_math::kGregorianEverywhere)) {
      break;
    }
  }
  return refused(
      Filled(Said().romanCountTooLong, {{"days", texts::RomanDayName(roman.kind, roman.month)},
                                        {"longest", texts::RomanNumeral(longest)}}));
}

// Reads a day written the Roman way: [a.d.] [bis] [N|prid] kal|non|id MESE ANNO [EPOCA], the
// year the one the document writes (in style, when one is given). N counts from III: II is
// prid. and the day itself has no count.
CommandLine ReadRomanDate(const std::vector<std::string_view>& words, CommandLine line,
                          std::optional<chronology::YearStyle> style) {
  std::size_t next = 0;
  const auto is = [&](bool (*test)(std::string_view)) {
    return next < words.size() && test(words[next]);
  };
  const bool anteDiem = is(texts::IsAnteDiemWord);
  next += anteDiem ? 1 : 0;
  const bool bissextile = is(texts::IsBissextileWord);
  next += bissextile ? 1 : 0;
  int count = 1;
  bool counted = false;  // a number written before the kind, which counts from III
  if (is(texts::IsPridieWord)) {
    count = 2;
    ++next;
  } else if (next < words.size() && !texts::ReadRomanDayWord(words[next])) {
    counted = true;
    const std::optional<int> numeral = texts::ReadRomanNumeral(words[next]);
    if (!numeral && !IsAllDigits(words[next])) {
      return Refused(Filled(Said().notANumeral, {{"word", Cut(words[next])}}));
    }
    count = numeral ? *numeral : DigitsValue(words[next]);
    ++next;
  }
  if (next >= words.size() || !texts::ReadRomanDayWord(words[next])) {
    return Refused(
        Filled(Said().noRomanDay, {{"word", next < words.size() ? Cut(words[next]) : ""}}) +
        std::string(Said().usageHint));
  }
  const chronology::RomanDay kind = *texts::ReadRomanDayWord(words[next++]);
  if ((anteDiem || bissextile || counted) && count < 3) {
    return Refused(std::string(Said().anteDiemCount));
  }
  if (next >= words.size()) {
    return Refused(Filled(Said().missingMonth, {{"word", Cut(words[next - 1])}}) +
                   std::string(Said().usageHint));
  }
  std::int16_t month = MonthOfWord(words[next]);
  month = month != 0 ? month : texts::ReadRomanMonthWord(words[next]);
  if (month == 0) {
    return Refused(Filled(Said().badMonthOrLatin, {{"word", Cut(words[next])}}));
  }
  std::string written;
  for (std::size_t i = 0; i <= next; ++i) {
    written += (i == 0 ? "" : " ") + Cut(words[i]);
  }
  ++next;
  const std::size_t left = words.size() - next;  // ANNO [EPOCA]
  if (left == 0) {
    return Refused(Filled(Said().missingYear, {{"word", Cut(words[next - 1])}}) +
                   std::string(Said().usageHint));
  }
  if (left > 2) {
    return Refused(Filled(Said().tooManyWords, {{"word", Cut(words[next + 2])}}) +
                   std::string(Said().usageHint));
  }
  bool beforeChrist = false;
  if (left == 2) {
    if (const std::string why = ReadEra(words[next + 1], beforeChrist); !why.empty()) {
      return Refused(why);
    }
  }
  std::int16_t year = 0;
  if (const std::string why = ReadYear(words[next], beforeChrist, year, style.has_value());
      !why.empty()) {
    return Refused(why);
  }
  const chronology::RomanDate roman{static_cast<std::int16_t>(std::min(count, 99)), kind, month,
                                    bissextile, false};
  // The month and day the date names in any year decide the year's style step.
  CivilDate date;
  if (!chronology::CivilDateOfRoman(roman, kAnyLeapYear, date, calendar_math::kJulianEverywhere)) {
    return Refused(RomanRefusal(written, roman, year, line.options.reform));
  }
  if (const std::string why = ReadStyledYear(date.day, date.month, year, style, year);
      !why.empty()) {
    return Refused(why);
  }
  if (!chronology::CivilDateOfRoman(roman, year, date, line.options.reform)) {
    return Refused(RomanRefusal(written, roman, year, line.options.reform));
  }
  line.day = date.day;
  line.month = date.month;
  line.year = date.year;
  line.request = Request::kDay;
  return line;
}

// Whether the words are a Roman day: a word is kal, non or id, or they start as one does (a.d.,
// bis, prid, or a Roman count with more words after it), so that a wrong word where kal, non or
// id goes is named as such.
bool IsRomanDay(const std::vector<std::string_view>& words) {
  if (std::any_of(words.begin(), words.end(), [](std::string_view word) {
        return texts::ReadRomanDayWord(word).has_value();
      })) {
    return true;
  }
  const std::string_view first = words.front();
  return texts::IsAnteDiemWord(first) || texts::IsBissextileWord(first) ||
         texts::IsPridieWord(first) ||
         (words.size() > 1 && texts::ReadRomanNumeral(first) && MonthOfWord(first) == 0);
}

// Reads the date words into line: ANNO, MESE ANNO or GIORNO MESE ANNO, and an era after them;
// or a Roman day (IsRomanDay). style, when given, is the style of the day's year.
CommandLine ReadDate(const std::vector<std::string_view>& words, CommandLine line,
                     std::optional<chronology::YearStyle> style) {
  if (IsRomanDay(words)) {
    return ReadRomanDate(words, line, style);
  }
  if (words.size() > kMostWords) {
    return Refused(Filled(Said().tooManyWords, {{"word", Cut(words[kMostWords])}}) +
                   std::string(Said().usageHint));
  }
  const std::string_view last = words.back();
  const bool lastIsNumber = !last.empty() && calendar_math::IsAsciiDigit(last[0]);
  // A month where the year belongs, at the end or before the era ("ott", "4 ott", "ott A").
  const auto missingYear = [](std::string_view word) {
    return Refused(Filled(Said().missingYear, {{"word", Cut(word)}}) +
                   std::string(Said().usageHint));
  };
  if (words.size() < kMostWords && !lastIsNumber && MonthOfWord(last) != 0) {
    return missingYear(last);
  }
  bool beforeChrist = false;
  std::size_t parts = words.size();
  if (words.size() == kMostWords || (words.size() > 1 && !lastIsNumber)) {
    if (const std::string why = ReadEra(last, beforeChrist); !why.empty()) {
      // Right after a month word the year belongs ("4 ott xyz"): the word is a bad year.
      const std::string_view before = words[words.size() - 2];
      if (words.size() < kMostWords && !IsAllDigits(before) && MonthOfWord(before) != 0) {
        return Refused(Filled(Said().yearNotDigits, {{"word", Cut(last)}}));
      }
      return Refused(why);
    }
    --parts;
    if (!IsAllDigits(words[parts - 1]) && MonthOfWord(words[parts - 1]) != 0) {
      return missingYear(words[parts - 1]);
    }
  }
  if (const std::string why =
          ReadYear(words[parts - 1], beforeChrist, line.year, style.has_value() && parts == 3);
      !why.empty()) {
    return Refused(why);
  }
  line.request = Request::kYear;
  if (parts >= 2) {
    if (const std::string why = ReadMonth(words[parts - 2], line.month); !why.empty()) {
      return Refused(why);
    }
    line.request = Request::kMonth;
  }
  if (parts < 3 && style) {
    return Refused(std::string(Said().styleNeedsADay));
  }
  if (parts == 3) {
    const int number = IsAllDigits(words[0]) ? DigitsValue(words[0]) : 0;
    if (number >= 1 && number <= kLastDayOfAnyMonth && style) {
      // A day no such month has in any year (30 February) is named first, in the modern year.
      const auto styledDay = static_cast<std::int16_t>(number);
      if (calendar_math::IsValidDate(styledDay, line.month, kAnyLeapYear,
                                     calendar_math::kJulianEverywhere) == 0) {
        const std::int16_t modern =
            chronology::ModernYear(styledDay, line.month, line.year, *style);
        return Refused(ReadDay(words[0], line.month, modern, line.options.reform, line.day));
      }
      if (const std::string why = ReadStyledYear(static_cast<std::int16_t>(number), line.month,
                                                 line.year, style, line.year);
          !why.empty()) {
        return Refused(why);
      }
    }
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
  return texts::DayNumber(date.day) + " " + MonthWord(date.month) + " " + std::to_string(date.year);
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
    table += indent + codes + TableDate(countries[first].lastJulian) +
             std::string(Said().reformTableThen) + TableDate(countries[first].firstGregorian) +
             "\n";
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

// The options, as the table of --help lists them.
enum OptionKey {
  kHelpOption,
  kVersionOption,
  kMondayOption,
  kWeeksOption,
  kOneMonthOption,
  kThreeMonthsOption,
  kReformOptionKey,
  kStyleOptionKey,
  kDayNumberOptionKey
};
constexpr OptionSpec kOptions[] = {
    {"help", 'h', false, kHelpOption},         {"version", '\0', false, kVersionOption},
    {"lunedi", 'm', false, kMondayOption},     {"settimane", 'w', false, kWeeksOption},
    {"", '1', false, kOneMonthOption},         {"", '3', false, kThreeMonthsOption},
    {"riforma", '\0', true, kReformOptionKey}, {"stile", '\0', true, kStyleOptionKey},
    {"gg", '\0', true, kDayNumberOptionKey},
};

// Today by the system clock's local date, which is Gregorian, as the JulianDay of its midnight.
calendar_math::JulianDay Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  constexpr int kTmYearOrigin = 1900;
  return calendar_math::JulianDayOf(
      {static_cast<std::int16_t>(local.tm_mday), static_cast<std::int16_t>(local.tm_mon + 1),
       static_cast<std::int16_t>(local.tm_year + kTmYearOrigin)},
      calendar_math::kGregorianEverywhere);
}

// The refusal of an argument that is not an option of the table.
CommandLine RefusedOption(const ReadArguments& read) {
  std::string why;
  switch (read.fault) {
    case OptionFault::kAmbiguous:
      why =
          Filled(Said().ambiguousOption, {{"word", Cut(read.faulty)}, {"names", read.candidates}});
      break;
    case OptionFault::kMissingValue:
      why = Filled(Said().missingValue, {{"option", read.faulty}});
      break;
    case OptionFault::kUnwantedValue:
      why = Filled(Said().unwantedValue, {{"option", read.faulty}});
      break;
    case OptionFault::kUnknown:
    case OptionFault::kNone:
      why = Filled(Said().badOption, {{"word", Cut(read.faulty)}});
      break;
  }
  return Refused(why + std::string(Said().usageHint));
}

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv, const char* reformVariable,
                            bool utf8) {
  CommandLine line;
  const ReadArguments read = ReadOptions(argc, argv, kOptions);
  if (read.fault != OptionFault::kNone) {
    return RefusedOption(read);
  }
  const std::vector<std::string_view>& words = read.words;
  Request asked = Request::kScreen;  // the first of --help and --version
  bool reformChosen = false;
  std::optional<chronology::YearStyle> style;
  std::optional<std::int32_t> dayNumber;
  for (const FoundOption& option : read.options) {
    switch (option.key) {
      case kHelpOption:
        asked = asked == Request::kScreen ? Request::kHelp : asked;
        break;
      case kVersionOption:
        asked = asked == Request::kScreen ? Request::kVersion : asked;
        break;
      case kMondayOption:
        line.options.mondayFirst = true;
        break;
      case kWeeksOption:
        line.options.weekNumbers = true;
        break;
      case kOneMonthOption:  // the last of -1 and -3 counts
        line.months = Months::kOne;
        break;
      case kThreeMonthsOption:
        line.months = Months::kThree;
        break;
      case kReformOptionKey:
        if (const std::string why = ReadReform(option.value, "", line.options); !why.empty()) {
          return Refused(why);
        }
        reformChosen = true;
        break;
      case kStyleOptionKey:
        style = texts::ReadYearStyle(option.value);
        if (!style) {
          return Refused(Filled(Said().badStyle, {{"word", Cut(option.value)},
                                                  {"styles", texts::YearStyleList(utf8)}}));
        }
        break;
      case kDayNumberOptionKey: {
        // Up to eight digits are read exactly; more lie beyond the range anyway.
        constexpr std::size_t kMostDigits = 8;
        const std::int32_t number = calendar_math::DigitsValue(option.value, kLastDayNumber + 1);
        if (!IsAllDigits(option.value) || option.value.size() > kMostDigits ||
            number > kLastDayNumber) {
          return Refused(Filled(Said().badDayNumber, {{"word", Cut(option.value)},
                                                      {"last", std::to_string(kLastDayNumber)}}));
        }
        dayNumber = number;
        break;
      }
      default:
        break;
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
  const auto monthsRefused = [&line] {
    return Refused(
        Filled(Said().monthsWantMonth, {{"option", line.months == Months::kOne ? "-1" : "-3"}}) +
        std::string(Said().usageHint));
  };
  if (dayNumber) {
    if (line.months != Months::kAsGiven) {
      return monthsRefused();  // --gg names a day, which -1 and -3 do not print
    }
    if (!words.empty()) {
      return Refused(Filled(Said().dayNumberWithDate, {{"word", Cut(words[0])}}) +
                     std::string(Said().usageHint));
    }
    if (style) {
      return Refused(std::string(Said().styleWithDayNumber));
    }
    // The day's midnight, half a day before the noon that gives the day its number.
    const CivilDate date = calendar_math::CivilDateOf(*dayNumber - 0.5, line.options.reform);
    line.day = date.day;
    line.month = date.month;
    line.year = date.year;
    line.request = Request::kDay;
    return line;
  }
  if (words.empty()) {
    if (style) {
      return Refused(std::string(Said().styleNeedsADay));
    }
    line.thisMonth = line.months != Months::kAsGiven;
    line.request = line.months == Months::kThree ? Request::kThreeMonths
                   : line.thisMonth              ? Request::kMonth
                                                 : Request::kScreen;
    return line;
  }
  line = ReadDate(words, line, style);
  if (line.request == Request::kRefused || line.months == Months::kAsGiven) {
    return line;
  }
  if (line.request != Request::kMonth) {
    return monthsRefused();
  }
  line.request = line.months == Months::kThree ? Request::kThreeMonths : Request::kMonth;
  return line;
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const char* version,
                                     bool utf8, CalendarOptions& options) {
  CommandLine line = ReadCommandLine(argc, argv, std::getenv(kReformVariable), utf8);
  if (line.request == Request::kScreen &&
      (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0)) {
    line.request = Request::kMonth;  // no screen without a terminal: this month, as printed
    line.thisMonth = true;
  }
  // The clock and the time zone are read only where today is shown or marked: loading the
  // zone's file would cost a printed month in a pipe a tenth of its time.
  const bool todayNeeded = line.thisMonth || !options.markOn.empty();
  const calendar_math::JulianDay today =
      todayNeeded ? Today() : std::numeric_limits<double>::quiet_NaN();
  if (line.thisMonth) {
    const CivilDate shown = calendar_math::CivilDateOf(today, line.options.reform);
    line.month = shown.month;
    line.year = shown.year;
  }
  const bool monday = line.options.mondayFirst || line.options.weekNumbers;
  const PrintStyle style = {
      utf8,
      monday ? calendar_math::WeekStart::kMonday : calendar_math::WeekStart::kSunday,
      line.options.reform,
      line.options.weekNumbers,
      today,
      options.markOn,
      options.markOff};
  switch (line.request) {
    case Request::kScreen:
      options = line.options;
      return std::nullopt;
    case Request::kRefused:
      // Escaped as the character set shows it, so that no byte of a word acts on the terminal.
      std::fputs(
          (texts::EscapedForDisplay(
               ForLocale(std::string_view(line.refusal).substr(0, line.refusal.size() - 1), utf8),
               utf8) +
           "\n")
              .c_str(),
          stderr);
      return kBadArgument;
    case Request::kHelp:
      return PrintAll(
          ForLocale(Filled(Said().usageStart,
                           {{"nativity",
                             texts::YearStyleSpellings(chronology::YearStyle::kNativita, utf8)}}) +
                        ReformTable() + std::string(Said().usageEnd),
                    utf8),
          utf8);
    case Request::kVersion:
      return PrintAll("calendario " + std::string(version) + "\n" + ForLocale(Said().licence, utf8),
                      utf8);
    case Request::kMonth:
      return PrintAll(ForLocale(PrintedMonth(line.month, line.year, style), utf8), utf8);
    case Request::kThreeMonths:
      return PrintAll(ForLocale(PrintedThreeMonths(line.month, line.year, style), utf8), utf8);
    case Request::kYear:
      return PrintAll(ForLocale(PrintedYear(line.year, style), utf8), utf8);
    case Request::kDay:
      return PrintAll(ForLocale(PrintedDay(line.day, line.month, line.year, style), utf8), utf8);
  }
  return kBadArgument;
}

}  // namespace printed_calendar

// The words of the dates of old documents. The Latin abbreviations are the ones editions of
// charters use; the words read back fold A-Z to small letters by hand, since tolower follows
// the locale, and drop one final dot.
#include "texts/document_words.h"

#include <algorithm>
#include <array>

namespace texts {
namespace {

using chronology::Feast;
using chronology::IndictionKind;
using chronology::RomanDay;
using chronology::YearStyle;

constexpr int kLargestNumeral = 3999;

// Small letters for A-Z, and without one final dot.
std::string Folded(std::string_view word) {
  if (word.ends_with('.')) {
    word.remove_suffix(1);
  }
  std::string folded(word);
  for (char& letter : folded) {
    if (letter >= 'A' && letter <= 'Z') {
      letter = static_cast<char>(letter - 'A' + 'a');
    }
  }
  return folded;
}

constexpr std::array<const char*, 12> kRomanMonths = {"Ian.",  "Feb.", "Mart.", "Apr.",
                                                      "Mai.",  "Iun.", "Iul.",  "Aug.",
                                                      "Sept.", "Oct.", "Nov.",  "Dec."};
constexpr std::array<const char*, 12> kMonthsOfTheDays = {
    "gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
    "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

}  // namespace

std::string RomanNumeral(int n) {
  if (n < 1 || n > kLargestNumeral) {
    return "";
  }
  constexpr std::array<std::pair<int, const char*>, 13> kSteps = {{{1000, "M"},
                                                                   {900, "CM"},
                                                                   {500, "D"},
                                                                   {400, "CD"},
                                                                   {100, "C"},
                                                                   {90, "XC"},
                                                                   {50, "L"},
                                                                   {40, "XL"},
                                                                   {10, "X"},
                                                                   {9, "IX"},
                                                                   {5, "V"},
                                                                   {4, "IV"},
                                                                   {1, "I"}}};
  std::string numeral;
  for (const auto& [value, letters] : kSteps) {
    for (; n >= value; n -= value) {
      numeral += letters;
    }
  }
  return numeral;
}

std::optional<int> ReadRomanNumeral(std::string_view word) {
  constexpr std::size_t kLongestNumeral = 15;  // MMMDCCCLXXXVIII
  if (word.empty() || word.size() > kLongestNumeral) {
    return std::nullopt;
  }
  std::string capitals(word);
  int value = 0;
  int previous = 0;  // the value of the letter to the right
  for (auto letter = capitals.rbegin(); letter != capitals.rend(); ++letter) {
    *letter = *letter >= 'a' && *letter <= 'z' ? static_cast<char>(*letter - 'a' + 'A') : *letter;
    constexpr std::string_view kLetters = "IVXLCDM";
    constexpr int kValues[] = {1, 5, 10, 50, 100, 500, 1000};
    const std::size_t at = kLetters.find(*letter);
    if (at == std::string_view::npos) {
      return std::nullopt;
    }
    const int letterValue = kValues[at];
    value += letterValue < previous ? -letterValue : letterValue;
    previous = std::max(previous, letterValue);
  }
  // Each number has one way of writing: a word that is not it ("IIII", "IM") is refused.
  if (value < 1 || RomanNumeral(value) != capitals) {
    return std::nullopt;
  }
  return value;
}

std::string RomanMonthWord(std::int16_t month, bool oldName) {
  constexpr std::int16_t kJuly = 7;
  constexpr std::int16_t kAugust = 8;
  if (month < 1 || month > 12) {
    return "";
  }
  if (oldName && month == kJuly) {
    return "Quint.";
  }
  if (oldName && month == kAugust) {
    return "Sext.";
  }
  return kRomanMonths[static_cast<std::size_t>(month - 1)];
}

std::string RomanDateWords(const chronology::RomanDate& roman) {
  constexpr const char* kKinds[] = {"Kal.", "Non.", "Id."};
  std::string text;
  if (roman.count == 2) {
    text = "prid. ";
  } else if (roman.count > 2) {
    text =
        std::string("a.d. ") + (roman.bissextile ? "bis " : "") + RomanNumeral(roman.count) + " ";
  }
  text += kKinds[static_cast<int>(roman.kind)];
  text += ' ';
  text += RomanMonthWord(roman.month, roman.oldName);
  return text;
}

std::optional<RomanDay> ReadRomanDayWord(std::string_view word) {
  const std::string folded = Folded(word);
  if (folded == "kal") {
    return RomanDay::kKalendae;
  }
  if (folded == "non") {
    return RomanDay::kNonae;
  }
  if (folded == "id") {
    return RomanDay::kIdus;
  }
  return std::nullopt;
}

std::int16_t ReadRomanMonthWord(std::string_view word) {
  const std::string folded = Folded(word);
  for (std::size_t month = 0; month < kRomanMonths.size(); ++month) {
    if (folded == Folded(kRomanMonths[month])) {
      return static_cast<std::int16_t>(month + 1);
    }
  }
  if (folded == "quint") {
    return 7;
  }
  return folded == "sext" ? 8 : 0;
}

std::string RomanDayName(RomanDay kind, std::int16_t month) {
  constexpr const char* kNames[] = {"calende", "none", "idi"};
  const bool vowel = month == 4 || month == 8 || month == 10;  // aprile, agosto, ottobre
  return std::string(kNames[static_cast<int>(kind)]) + (vowel ? " d'" : " di ") +
         kMonthsOfTheDays[static_cast<std::size_t>(month - 1)];
}

std::string_view YearStyleWord(YearStyle style) {
  switch (style) {
    case YearStyle::kComune:
      return "comune";
    case YearStyle::kNativita:
      return "natività";
    case YearStyle::kFiorentino:
      return "fiorentino";
    case YearStyle::kPisano:
      return "pisano";
    case YearStyle::kVeneto:
      return "veneto";
    case YearStyle::kBizantino:
      return "bizantino";
  }
  return "";
}

std::optional<YearStyle> ReadYearStyle(std::string_view word) {
  std::string folded(word);
  for (char& letter : folded) {
    if (letter >= 'A' && letter <= 'Z') {
      letter = static_cast<char>(letter - 'A' + 'a');
    }
  }
  if (folded == "nativita" || folded == "natività" || folded == "nativitÀ") {
    return YearStyle::kNativita;
  }
  for (const YearStyle style : chronology::kYearStyles) {
    if (folded == YearStyleWord(style)) {
      return style;
    }
  }
  return std::nullopt;
}

std::string YearStyleList() {
  std::string list;
  for (const YearStyle style : chronology::kYearStyles) {
    list += list.empty() ? "" : ", ";
    list += YearStyleWord(style);
  }
  return list;
}

std::string_view IndictionWord(IndictionKind kind) {
  switch (kind) {
    case IndictionKind::kRomana:
      return "romana";
    case IndictionKind::kGreca:
      return "greca";
    case IndictionKind::kBedana:
      return "bedana";
  }
  return "";
}

std::string_view FeastWord(Feast feast) {
  switch (feast) {
    case Feast::kSettuagesima:
      return "Settuagesima";
    case Feast::kCeneri:
      return "Mercoledì delle Ceneri";
    case Feast::kPalme:
      return "Domenica delle Palme";
    case Feast::kGiovediSanto:
      return "Giovedì santo";
    case Feast::kVenerdiSanto:
      return "Venerdì santo";
    case Feast::kPasqua:
      return "Pasqua";
    case Feast::kLunediAngelo:
      return "Lunedì dell'Angelo";
    case Feast::kAscensione:
      return "Ascensione";
    case Feast::kPentecoste:
      return "Pentecoste";
    case Feast::kTrinita:
      return "Santissima Trinità";
    case Feast::kCorpusDomini:
      return "Corpus Domini";
  }
  return "";
}

std::string DominicalLettersWord(const chronology::DominicalLetters& letters) {
  std::string word;
  for (int i = 0; i < letters.count; ++i) {
    word += static_cast<char>('A' + letters.letters[static_cast<std::size_t>(i)]);
  }
  return word;
}

std::string IsoWeekWord(const chronology::IsoWeek& week) {
  const int year = week.year < 0 ? -week.year : week.year;
  std::string digits = std::to_string(year);
  digits.insert(0, digits.size() < 4 ? 4 - digits.size() : 0, '0');
  return (week.year < 0 ? "-" : "") + digits + "-W" + (week.week < 10 ? "0" : "") +
         std::to_string(week.week);
}

}  // namespace texts

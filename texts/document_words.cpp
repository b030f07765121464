// The words of the dates of old documents. The Latin abbreviations are the ones editions of
// charters use; the words read back fold A-Z to small letters by hand, since tolower follows
// the locale, and drop one final dot.
#include "texts/document_words.h"

#include <algorithm>
#include <array>

#include "texts/catalogue.h"

namespace texts {
namespace {

using chronology::Feast;
using chronology::IndictionKind;
using chronology::RomanDay;
using chronology::YearStyle;

// The bound holds for writing and reading alike. Four thousand as MMMM would parse in
// ReadRomanNumeral as digit 4 of the thousands place, and only the comparison with this limit
// turns it away.
constexpr int kLargestNumeral = 3999;

// Small letters for A-Z, and no dots: the form in which typed words are compared.
std::string Folded(std::string_view word) {
  // Inner dots go as well as a final one, so "A.D." and "ad" both become "ad". Bytes outside A-Z,
  // those of accented letters included, pass unchanged.
  std::string folded;
  for (const char letter : word) {
    if (letter != '.') {
      folded += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
  }
  return folded;
}

// The table has static storage, so the views that YearStyleWord, FeastWord and the like return
// into it stay valid for the whole run.
const DocumentTexts& Documents() {
  return Shown().documents;
}

}  // namespace

// Greedy: takes the largest step that still fits until nothing is left, so 1266 gives M, CC, LX,
// VI: "MCCLXVI".
std::string RomanNumeral(int n) {
  if (n < 1 || n > kLargestNumeral) {
    return "";
  }
  // The order must stay descending, with each subtractive pair before the smaller letter it
  // replaces: were 900 missing or after 500, it would come out as "DCCCC".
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
  constexpr std::size_t kLongestNumeral = 19;  // MMMDCCCCLXXXXVIIII, and a spare letter
  // Emptiness must be ruled out here, since back() below needs at least one letter.
  if (word.empty() || word.size() > kLongestNumeral) {
    return std::nullopt;
  }
  std::string capitals(word);
  for (char& letter : capitals) {
    letter = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  }
  // Only a j in last place counts as i; one elsewhere matches no pattern below and stays in rest,
  // which refuses the word.
  if (capitals.back() == 'J') {
    capitals.back() = 'I';  // the final i written long, as in "viij"
  }
  // One decimal place at a time, from the thousands: its digit in the letters for one, five and
  // ten of the place, the longest writing that the word begins with (4 and 9 either way).
  constexpr std::array<std::string_view, 4> kPlaces = {"M", "CDM", "XLC", "IVX"};
  // Patterns in marks: 1, 5 and T stand for the place's letters for one, five and ten. In the tens
  // "15" is "XL", in the units "IV". The last two are the added-up 4 and 9.
  constexpr std::array<std::string_view, 12> kDigits = {
      "", "1", "11", "111", "15", "5", "51", "511", "5111", "1T", "1111", "51111"};
  // Runs parallel to kDigits: a pattern added there needs its value at the same index here.
  constexpr std::array<int, 12> kDigitValues = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 9};
  std::string_view rest = capitals;
  int value = 0;
  for (const std::string_view letters : kPlaces) {
    const char one = letters[0];
    // The thousands have the letter M alone; a NUL marks the missing five and ten, and patterns
    // that would use them are skipped below.
    const char five = letters.size() > 1 ? letters[1] : '\0';
    const char ten = letters.size() > 2 ? letters[2] : '\0';
    std::size_t longest = 0;
    int digit = 0;
    for (std::size_t d = 0; d < kDigits.size(); ++d) {
      std::string written;
      for (const char mark : kDigits[d]) {
        written += mark == '1' ? one : mark == '5' ? five : ten;
      }
      // The empty pattern fits anything, so a place absent from the word yields digit 0 and
      // consumes nothing. Taking the longest match makes "VIII" read as 8, not stop at "V".
      if (written.find('\0') == std::string::npos && rest.starts_with(written) &&
          written.size() >= longest) {
        longest = written.size();
        digit = kDigitValues[d];
      }
    }
    // "XLIV" finds 0 thousands and 0 hundreds, then XL as 4 and IV as 4: 44.
    value = value * 10 + digit;
    rest.remove_prefix(longest);
  }
  if (value < 1 || value > kLargestNumeral || !rest.empty()) {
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
  // Only July and August have an older name; for the other months the flag changes nothing.
  if (oldName && month == kJuly) {
    return std::string(Documents().quintilis);
  }
  if (oldName && month == kAugust) {
    return std::string(Documents().sextilis);
  }
  return std::string(Documents().romanMonths[static_cast<std::size_t>(month - 1)]);
}

// The count picks the form: 2 is "prid.", more is "a.d." with the numeral, and anything lower is
// the named day itself, without a prefix. Thus count 8 before the Kalends of February gives "a.d.
// VIII Kal. Feb.".
std::string RomanDateWords(const chronology::RomanDate& roman) {
  const DocumentTexts& words = Documents();
  std::string text;
  if (roman.count == 2) {
    text = std::string(words.pridie) + " ";
  } else if (roman.count > 2) {
    text = std::string(words.anteDiem) + " ";
    if (roman.bissextile) {
      text += std::string(words.bissextile) + " ";
    }
    text += RomanNumeral(roman.count) + " ";
  }
  // The enum's numeric value is the index, so the table must keep the order of RomanDay.
  text += words.romanDays[static_cast<std::size_t>(roman.kind)];
  text += ' ';
  text += RomanMonthWord(roman.month, roman.oldName);
  return text;
}

// Both sides are folded, so the catalogue may keep its customary dots while the typed word has
// them or not.
bool IsAnteDiemWord(std::string_view word) {
  return Folded(word) == Folded(Documents().anteDiem);
}

bool IsPridieWord(std::string_view word) {
  return Folded(word) == Folded(Documents().pridie);
}

bool IsBissextileWord(std::string_view word) {
  return Folded(word) == Folded(Documents().bissextile);
}

// The position in the table becomes the RomanDay. The Latin forms are compared as stored, so the
// catalogue must hold them in small letters without dots.
std::optional<RomanDay> ReadRomanDayWord(std::string_view word) {
  const std::string folded = Folded(word);
  for (std::size_t kind = 0; kind < Documents().romanDays.size(); ++kind) {
    const auto& latin = Documents().romanDayLatin[kind];
    if (folded == Folded(Documents().romanDays[kind]) ||
        std::find(latin.begin(), latin.end(), folded) != latin.end()) {
      return static_cast<RomanDay>(kind);
    }
  }
  return std::nullopt;
}

// Compares with what RomanMonthWord writes, so writing and reading share one table; the old names
// are tried last and give 7 and 8.
std::int16_t ReadRomanMonthWord(std::string_view word) {
  const std::string folded = Folded(word);
  for (std::int16_t month = 1; month <= 12; ++month) {
    if (folded == Folded(RomanMonthWord(month, false))) {
      return month;
    }
  }
  if (folded == Folded(Documents().quintilis)) {
    return 7;
  }
  return folded == Folded(Documents().sextilis) ? 8 : 0;
}

std::string RomanDayName(RomanDay kind, std::int16_t month) {
  if (month < 1 || month > 12) {
    return "";
  }
  const std::string_view name = Shown().calendar.months[static_cast<std::size_t>(month - 1)];
  // The article elides before aprile, agosto and ottobre. The test relies on month names that are
  // not empty and begin with a small letter.
  const bool vowel = std::string_view("aeiou").find(name[0]) != std::string_view::npos;
  return std::string(Documents().romanDayNames[static_cast<std::size_t>(kind)]) + " " +
         std::string(vowel ? Documents().of.elided : Documents().of.plain) + std::string(name);
}

std::string_view YearStyleWord(YearStyle style) {
  return Documents().styles[static_cast<std::size_t>(style)];
}

std::string_view YearStyleName(YearStyle style) {
  return Documents().styleNames[static_cast<std::size_t>(style)];
}

// Unlike Folded, the folding here keeps dots, and it handles the accented capital, so "DELLA
// NATIVITÀ" matches the style's name.
std::optional<YearStyle> ReadYearStyle(std::string_view word) {
  const auto fold = [](std::string_view text) {
    std::string folded(text);
    for (char& letter : folded) {
      if (letter >= 'A' && letter <= 'Z') {
        letter = static_cast<char>(letter - 'A' + 'a');
      }
    }
    // The one capital the names hold, À, folds as well.
    if (const std::size_t capital = folded.find("\xC3\x80"); capital != std::string::npos) {
      // Both letters take two bytes in UTF-8, so the length does not change.
      folded.replace(capital, 2, "\xC3\xA0");
    }
    return folded;
  };
  const std::string folded = fold(word);
  // The unaccented spelling is in neither table of styles, so the loop below would not find it.
  if (folded == Documents().nativityPlain) {
    return YearStyle::kNativita;
  }
  for (const YearStyle style : chronology::kYearStyles) {
    // The word is compared as stored and must be in small letters already; the name is folded
    // because "della Natività" has a capital.
    if (folded == YearStyleWord(style) || folded == fold(YearStyleName(style))) {
      return style;
    }
  }
  return std::nullopt;
}

std::string YearStyleSpellings(YearStyle style, bool utf8) {
  if (style != YearStyle::kNativita) {
    return std::string(YearStyleWord(style));
  }
  // Without UTF-8 the accented word would be written "nativita'", which is no spelling.
  if (!utf8) {
    return std::string(Documents().nativityPlain);
  }
  return std::string(YearStyleWord(style)) + std::string(Documents().spellingsOr) +
         std::string(Documents().nativityPlain);
}

// Goes through the same kYearStyles that ReadYearStyle searches, so the list offers the styles
// that can be read back.
std::string YearStyleList(bool utf8) {
  std::string list;
  for (const YearStyle style : chronology::kYearStyles) {
    list += list.empty() ? "" : ", ";
    list += YearStyleSpellings(style, utf8);
  }
  return list;
}

std::string_view IndictionWord(IndictionKind kind) {
  return Documents().indictions[static_cast<std::size_t>(kind)];
}

std::string_view FeastWord(Feast feast) {
  return Documents().feasts[static_cast<std::size_t>(feast)];
}

std::string DominicalLettersWord(const chronology::DominicalLetters& letters) {
  std::string word;
  for (int i = 0; i < letters.count; ++i) {
    // fromReform is the index of the first letter after the reform; 0, or a value not below count,
    // adds no separator. Letters 6 and 2 with fromReform 1 give "G, poi C".
    if (i > 0 && i == letters.fromReform) {
      word += Documents().lettersThen;
    }
    word += static_cast<char>('A' + letters.letters[static_cast<std::size_t>(i)]);
  }
  return word;
}

std::string IsoWeekWord(const chronology::IsoWeek& week) {
  // The sign is set aside so that the zeros pad the digits alone: -43 becomes "0043", then
  // "-0043".
  const int year = week.year < 0 ? -week.year : week.year;
  std::string digits = std::to_string(year);
  // The size is tested first because 4 - digits.size() is unsigned and would wrap to a huge count
  // for a year of five digits.
  digits.insert(0, digits.size() < 4 ? 4 - digits.size() : 0, '0');
  return (week.year < 0 ? "-" : "") + digits + "-W" + (week.week < 10 ? "0" : "") +
         std::to_string(week.week);
}

}  // namespace texts

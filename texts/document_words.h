// The words of the dates of old documents, from the catalogue: Roman numerals, the Roman date in
// its customary abbreviations ("a.d. VIII Kal. Feb."), the names of the year styles, the indictions
// and the movable feasts, the dominical letters and the ISO week; and the words a user writes for
// them, read back. Texts are UTF-8; months count from 1, years are astronomical (1 BC = 0).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chronology/computus_year.h"
#include "chronology/indiction.h"
#include "chronology/iso_week.h"
#include "chronology/movable_feasts.h"
#include "chronology/roman_date.h"
#include "chronology/year_style.h"

namespace texts {

// n (1 to 3999) in Roman numerals in capitals ("XV"); empty outside.
std::string RomanNumeral(int n);
// The value (1 to 3999) of a Roman numeral in capitals or small letters, as RomanNumeral writes
// it or as medieval documents do: 4 and 9 of a place added up ("iiii", "viiii", "xxxx") and a
// final j for i ("viij"); nullopt for anything else ("IIIII", "VX", "IM", "jI").
std::optional<int> ReadRomanNumeral(std::string_view word);

// The Latin month abbreviation with its dot ("Mart.", "Sept."; "Quint.", "Sext." with oldName).
std::string RomanMonthWord(std::int16_t month, bool oldName);
// The Roman date as written: "Kal. Oct.", "prid. Id. Mart.", "a.d. VIII Kal. Feb.",
// "a.d. bis VI Kal. Mart.".
std::string RomanDateWords(const chronology::RomanDate& roman);
// Whether a word is a.d., prid. or bis, in any case and with or without dots.
bool IsAnteDiemWord(std::string_view word);
bool IsPridieWord(std::string_view word);
bool IsBissextileWord(std::string_view word);
// The kind a word names, in any case and with or without its dot: "kal", "non", "id", or the
// Latin word after a count ("kalendas", "kalendis", "nonas", "nonis", "idus", "idibus").
std::optional<chronology::RomanDay> ReadRomanDayWord(std::string_view word);
// The month of a Latin abbreviation (ian feb mart apr mai iun iul aug sept oct nov dec, and
// quint, sext), in any case and with or without its dot; 0 for none.
std::int16_t ReadRomanMonthWord(std::string_view word);
// The Kalends, Nones or Ides of a month named in a refusal: "calende di febbraio", "idi d'aprile".
std::string RomanDayName(chronology::RomanDay kind, std::int16_t month);

// The style's word as --stile takes it: comune, natività, fiorentino, pisano, veneto, bizantino.
std::string_view YearStyleWord(chronology::YearStyle style);
// The style's name as a line or a refusal writes it after "stile": "della Natività", "pisano".
std::string_view YearStyleName(chronology::YearStyle style);
// The style a word names: one of its words or names in any case ("nativita" for natività as
// well).
std::optional<chronology::YearStyle> ReadYearStyle(std::string_view word);
// The spellings --stile takes for the style, as the character set writes them: "natività o
// nativita" in UTF-8 (utf8 true), "nativita" without it; the one word of any other style.
std::string YearStyleSpellings(chronology::YearStyle style, bool utf8);
// The spellings of every style, for a refusal: "comune, natività o nativita, fiorentino, ...".
std::string YearStyleList(bool utf8);

// The kind's name: romana, greca, bedana.
std::string_view IndictionWord(chronology::IndictionKind kind);

// The feast's name: "Mercoledì delle Ceneri", "Corpus Domini".
std::string_view FeastWord(chronology::Feast feast);

// The letters in their order of use, together, those of a reform's Gregorian days after a
// word: "E", "GF", "G, poi C".
std::string DominicalLettersWord(const chronology::DominicalLetters& letters);

// The week as ISO 8601 writes it: "2021-W01", four digits of the year at least, "-0043-W10"
// before AD 1.
std::string IsoWeekWord(const chronology::IsoWeek& week);

}  // namespace texts

// The published examples of every rule in one table: each row computes its fact as numbers and
// writes them the way the row's source gives them (a date as day/month/year, astronomical).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calendar_math/civil_date.h"
#include "chronology/computus_year.h"
#include "chronology/indiction.h"
#include "chronology/iso_week.h"
#include "chronology/movable_feasts.h"
#include "chronology/roman_date.h"
#include "chronology/year_style.h"

namespace {

using calendar_math::CivilDate;
using calendar_math::JulianDay;
using chronology::RomanDay;
using chronology::YearStyle;

constexpr JulianDay kJulian = calendar_math::kJulianEverywhere;

// The Shown overloads turn each kind of result into the text that the rows compare. Nothing is
// padded, and the year keeps its astronomical sign, so the Ides of March of 44 BC come out as
// 15/3/-43.
std::string Shown(const CivilDate& date) {
  return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
         std::to_string(date.year);
}

// The reform picks only the calendar the day is written in, not the day: the Orthodox Easter of
// 2024 is 5/5/2024 by default and 22/4/2024 with kJulian.
std::string Shown(JulianDay jd, JulianDay reform = calendar_math::kDefaultReform) {
  return Shown(calendar_math::CivilDateOf(jd, reform));
}

// "a.d. VIII Kal. 2" as "8 Kal 2"; prid. as 2, the day itself as 1; "bis" and the old month
// names marked after it.
std::string Shown(const chronology::RomanDate& roman) {
  // Indexed by the kind's numeric value, so the order here must follow RomanDay: Kalends, Nones,
  // Ides.
  const char* kinds[] = {"Kal", "Non", "Id"};
  return std::to_string(roman.count) + " " + kinds[static_cast<int>(roman.kind)] + " " +
         std::to_string(roman.month) + (roman.bissextile ? " bis" : "") +
         (roman.oldName ? " old" : "");
}

// Writes the letters in the order they apply in the year, with " then " before the first one that
// belongs to the calendar after the reform. A leap year has two letters, so 1916 with its reform
// in April gives three: C and B, then A.
std::string Letters(std::int16_t year, JulianDay reform = calendar_math::kDefaultReform) {
  const chronology::DominicalLetters letters = chronology::DominicalLettersOf(year, reform);
  std::string text;
  for (int i = 0; i < letters.count; ++i) {
    text += i > 0 && i == letters.fromReform ? " then " : "";
    // The letters are held as numbers from 0, which stands for A.
    text += static_cast<char>('A' + letters.letters[i]);
  }
  return text;
}

// The year written is that of the week, which near New Year can differ from the date's.
// JulianDayOf gets no reform, so the date is read under its default one: 4 October 1582 is a
// Julian date.
std::string Week(const CivilDate& date) {
  const chronology::IsoWeek week = chronology::IsoWeekOf(calendar_math::JulianDayOf(date));
  return std::to_string(week.year) + "-W" + (week.week < 10 ? "0" : "") + std::to_string(week.week);
}

// The count takes in both ends: from 16 October 1582 there are 15 days to the month's end, plus
// that day itself and the Kalends of November, 17 in all.
std::string Roman(std::int16_t day, std::int16_t month, std::int16_t year) {
  return Shown(chronology::RomanDateOf({day, month, year}));
}

// The year given is that of the day to be found, not of the Kalends it counts to: VIII kal ian
// 1266 is 25 December 1266, not 1265. A Roman date that names no day of the year gives "refused",
// as the Nones of October 1582 do, falling among the days the reform dropped.
std::string FromRoman(std::int16_t count, RomanDay kind, std::int16_t month, std::int16_t year,
                      bool bissextile = false) {
  CivilDate date;
  if (!chronology::CivilDateOfRoman({count, kind, month, bissextile, false}, year, date)) {
    return "refused";
  }
  return Shown(date);
}

// Both the feast and its written date follow the default reform, so the Easter of 1582, before
// that October's change, comes out in the Julian calendar as 15/4/1582. The helper bears the
// enum's name, so the enum has to be written chronology::Feast in the rows.
std::string Feast(chronology::Feast feast, std::int16_t year) {
  return Shown(chronology::FeastDay(feast, year));
}

// Each row computes its value only when the loop calls it, under that row's trace, so a mismatch
// is reported with its label. A new example needs a lambda that returns text and the text
// expected; the helpers above give the format.
TEST(WorkedExamples, EveryRuleGivesItsPublishedValues) {
  const struct {
    const char* label;
    std::function<std::string()> actual;
    const char* expected;
  } rows[] = {
      // Year styles.
      {"26 Feb 1266 fiorentino",
       [] { return std::to_string(chronology::StyledYear(26, 2, 1266, YearStyle::kFiorentino)); },
       "1265"},
      {"26 Feb 1266 pisano",
       [] { return std::to_string(chronology::StyledYear(26, 2, 1266, YearStyle::kPisano)); },
       "1266"},
      {"23 Aug 1268 fiorentino",
       [] { return std::to_string(chronology::StyledYear(23, 8, 1268, YearStyle::kFiorentino)); },
       "1268"},
      {"23 Aug 1268 pisano",
       [] { return std::to_string(chronology::StyledYear(23, 8, 1268, YearStyle::kPisano)); },
       "1269"},
      {"5 Feb 1774 veneto",
       [] { return std::to_string(chronology::StyledYear(5, 2, 1774, YearStyle::kVeneto)); },
       "1773"},
      {"25 Dec 1300 natività",
       [] { return std::to_string(chronology::StyledYear(25, 12, 1300, YearStyle::kNativita)); },
       "1301"},
      {"1 Sep 1453 bizantino",
       [] { return std::to_string(chronology::StyledYear(1, 9, 1453, YearStyle::kBizantino)); },
       "1454"},
      {"26 Feb 1265 fiorentino read",
       [] { return std::to_string(chronology::ModernYear(26, 2, 1265, YearStyle::kFiorentino)); },
       "1266"},
      {"1 Oct 1127 pisano read",
       [] { return std::to_string(chronology::ModernYear(1, 10, 1127, YearStyle::kPisano)); },
       "1126"},
      {"11 Feb 1731 English legal year read",
       [] { return std::to_string(chronology::ModernYear(11, 2, 1731, YearStyle::kFiorentino)); },
       "1732"},
      // Indictions.
      {"1900", [] { return std::to_string(chronology::IndictionOfYear(1900)); }, "13"},
      {"1932", [] { return std::to_string(chronology::IndictionOfYear(1932)); }, "15"},
      {"1392 romana",
       [] {
         // The romana steps on 1 January and counts 1 in 313: 1392 - 313 = 1079 steps later, 1079
         // % 15 + 1 = 15.
         return std::to_string(chronology::IndictionOf(calendar_math::JulianDayOf({10, 6, 1392}),
                                                       chronology::IndictionKind::kRomana));
       },
       "15"},
      {"1 Sep 1392 greca",
       [] {
         return std::to_string(chronology::IndictionOf(calendar_math::JulianDayOf({1, 9, 1392}),
                                                       chronology::IndictionKind::kGreca));
       },
       "1"},
      {"23 Sep 1392 bedana",
       [] {
         // The last day before the bedana's new year still belongs to the old indiction; the next
         // row, one day on, starts again at 1.
         return std::to_string(chronology::IndictionOf(calendar_math::JulianDayOf({23, 9, 1392}),
                                                       chronology::IndictionKind::kBedana));
       },
       "15"},
      {"24 Sep 1392 bedana",
       [] {
         return std::to_string(chronology::IndictionOf(calendar_math::JulianDayOf({24, 9, 1392}),
                                                       chronology::IndictionKind::kBedana));
       },
       "1"},
      {"31 Aug 312 greca",
       [] {
         // 0 marks a day before the kind's first indiction, which for the greca opens the next
         // day.
         return std::to_string(chronology::IndictionOf(calendar_math::JulianDayOf({31, 8, 312}),
                                                       chronology::IndictionKind::kGreca));
       },
       "0"},
      {"1 Sep 312 greca",
       [] {
         return std::to_string(chronology::IndictionOf(calendar_math::JulianDayOf({1, 9, 312}),
                                                       chronology::IndictionKind::kGreca));
       },
       "1"},
      {"31 Dec 312 romana",
       [] {
         // The romana starts only on 1 January 313, so this day has no indiction yet, though the
         // greca and the bedana are already at 1.
         return std::to_string(chronology::IndictionOf(calendar_math::JulianDayOf({31, 12, 312}),
                                                       chronology::IndictionKind::kRomana));
       },
       "0"},
      // Roman dates.
      {"25 January", [] { return Roman(25, 1, 2001); }, "8 Kal 2"},
      {"4 March", [] { return Roman(4, 3, 2001); }, "4 Non 3"},
      {"10 September", [] { return Roman(10, 9, 2001); }, "4 Id 9"},
      {"14 March", [] { return Roman(14, 3, 2001); }, "2 Id 3"},
      {"1 October", [] { return Roman(1, 10, 2001); }, "1 Kal 10"},
      {"24 February, leap", [] { return Roman(24, 2, 2000); }, "6 Kal 3"},
      {"25 February, leap", [] { return Roman(25, 2, 2000); }, "6 Kal 3 bis"},
      {"29 February", [] { return Roman(29, 2, 2000); }, "2 Kal 3"},
      {"31 December", [] { return Roman(31, 12, 2001); }, "2 Kal 1"},
      {"20 June 45 BC", [] { return Roman(20, 6, -44); }, "12 Kal 7 old"},
      {"20 June 44 BC", [] { return Roman(20, 6, -43); }, "12 Kal 7"},
      {"1 August 9 BC", [] { return Roman(1, 8, -8); }, "1 Kal 8 old"},
      {"1 August 8 BC", [] { return Roman(1, 8, -7); }, "1 Kal 8"},
      {"16 October 1582", [] { return Roman(16, 10, 1582); }, "17 Kal 11"},
      {"VIII kal feb 1266", [] { return FromRoman(8, RomanDay::kKalendae, 2, 1266); }, "25/1/1266"},
      {"id mar 44 BC", [] { return FromRoman(1, RomanDay::kIdus, 3, -43); }, "15/3/-43"},
      {"kal oct 1127", [] { return FromRoman(1, RomanDay::kKalendae, 10, 1127); }, "1/10/1127"},
      {"VIII kal ian 1266", [] { return FromRoman(8, RomanDay::kKalendae, 1, 1266); },
       "25/12/1266"},
      {"bis VI kal mar 2000", [] { return FromRoman(6, RomanDay::kKalendae, 3, 2000, true); },
       "25/2/2000"},
      {"bis VI kal mar 2001", [] { return FromRoman(6, RomanDay::kKalendae, 3, 2001, true); },
       "refused"},
      {"XX kal feb", [] { return FromRoman(20, RomanDay::kKalendae, 2, 2001); }, "refused"},
      {"XIX kal feb", [] { return FromRoman(19, RomanDay::kKalendae, 2, 2001); }, "14/1/2001"},
      {"VII non apr", [] { return FromRoman(7, RomanDay::kNonae, 4, 2001); }, "refused"},
      {"non oct 1582, dropped", [] { return FromRoman(1, RomanDay::kNonae, 10, 1582); }, "refused"},
      // Movable feasts and the Orthodox Easter.
      {"Easter 2024", [] { return Feast(chronology::Feast::kPasqua, 2024); }, "31/3/2024"},
      {"Ceneri 2024", [] { return Feast(chronology::Feast::kCeneri, 2024); }, "14/2/2024"},
      {"Pentecoste 2024", [] { return Feast(chronology::Feast::kPentecoste, 2024); }, "19/5/2024"},
      {"Corpus Domini 2024", [] { return Feast(chronology::Feast::kCorpusDomini, 2024); },
       "30/5/2024"},
      {"Easter 1582, Julian rule", [] { return Feast(chronology::Feast::kPasqua, 1582); },
       "15/4/1582"},
      {"Orthodox Easter 2024", [] { return Shown(*chronology::OrthodoxEasterDay(2024)); },
       "5/5/2024"},
      {"Orthodox Easter 2024, Julian",
       [] { return Shown(*chronology::OrthodoxEasterDay(2024), kJulian); }, "22/4/2024"},
      {"Orthodox Easter 2026", [] { return Shown(*chronology::OrthodoxEasterDay(2026)); },
       "12/4/2026"},
      {"Orthodox Easter 2026, Julian",
       [] { return Shown(*chronology::OrthodoxEasterDay(2026), kJulian); }, "30/3/2026"},
      {"Corpus Domini 1263",
       [] {
         return std::to_string(
             chronology::FeastOn(chronology::FeastDay(chronology::Feast::kCorpusDomini, 1264) -
                                 365.0)
                 .has_value());
       },
       "0"},
      // Dominical letters and golden numbers.
      {"2025 letter", [] { return Letters(2025); }, "E"},
      {"2025 golden number", [] { return std::to_string(chronology::GoldenNumber(2025)); }, "12"},
      {"2024 letters", [] { return Letters(2024); }, "GF"},
      {"1582 letters", [] { return Letters(1582); }, "G then C"},
      {"1916 letters, BG", [] { return Letters(1916, 2420967.5); }, "CB then A"},
      {"1918 letters, RU", [] { return Letters(1918, 2421638.5); }, "G then F"},
      {"1582 letters, Julian throughout", [] { return Letters(1582, kJulian); }, "G"},
      // ISO weeks.
      {"3 January 2021",
       [] {
         // 3 January 2021 is a Sunday, the end of the week that began on Monday 28 December, so it
         // belongs to 2020.
         return Week({3, 1, 2021});
       },
       "2020-W53"},
      {"4 January 2021",
       [] {
         return Week({4, 1, 2021});
       },
       "2021-W01"},
      {"1 January 2022",
       [] {
         return Week({1, 1, 2022});
       },
       "2021-W52"},
      {"4 October 1582, Julian",
       [] {
         // This Thursday is 14 October in the proleptic Gregorian calendar, day 287 of the year:
         // (287 - 4 + 10) / 7 = 41.
         return Week({4, 10, 1582});
       },
       "1582-W41"},
      {"31 December 3000",
       [] {
         // A Wednesday: the Thursday of its week, which decides the week's year, is 1 January
         // 3001, so the day already falls in week 1 of the next year.
         return Week({31, 12, 3000});
       },
       "3001-W01"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. One side is a
    // std::string, so the texts are compared, not the pointers.
    EXPECT_EQ(row.actual(), row.expected);
  }
}

}  // namespace

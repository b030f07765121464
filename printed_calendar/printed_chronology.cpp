// The chronology's numbers turned into the printed lines, one fact per line as "name: value"
// so that a script can pick a line by its name. Dates are shown in the calendar in force.
#include "printed_calendar/printed_chronology.h"

#include <optional>

#include "calendar_math/civil_date.h"
#include "chronology/computus_year.h"
#include "chronology/easter.h"
#include "chronology/indiction.h"
#include "chronology/iso_week.h"
#include "chronology/movable_feasts.h"
#include "chronology/roman_date.h"
#include "chronology/year_style.h"
#include "texts/catalogue.h"
#include "texts/date_words.h"
#include "texts/document_words.h"

namespace printed_calendar {
namespace {

using calendar_math::CivilDate;
using calendar_math::JulianDay;

// Only ChronologyOfYear tests this bound; ChronologyOfDay has none and relies on IndictionOf
// giving 0 for a kind that has not begun.
constexpr std::int16_t kFirstIndictionYear = 313;  // the romana's first indiction

// Asks Shown() afresh on each call and keeps no copy, so the labels come from the catalogue shown
// at that moment.
const texts::DocumentTexts& Words() {
  return texts::Shown().documents;
}

// "domenica 31 marzo": the weekday, day and month of jd in the calendar in force.
std::string DayOfYearWords(JulianDay jd, JulianDay reform) {
  const CivilDate date = calendar_math::CivilDateOf(jd, reform);
  // The weekday depends on jd alone, while day and month depend on the reform. The year is left
  // out, as the lines built from this stand under a year's heading.
  return texts::WeekdayWord(calendar_math::WeekdayOf(jd)) + " " + texts::DayNumber(date.day) + " " +
         texts::MonthWord(date.month);
}

// Two lines, shared by the day and the year. Labels and values are joined with nothing between
// them, so any colon or blank must be in the catalogue's label. A common year such as 2023 has one
// letter (A), a leap year such as 2024 two (GF), hence the two labels.
std::string LettersAndGoldenNumber(std::int16_t year, JulianDay reform) {
  const chronology::DominicalLetters letters = chronology::DominicalLettersOf(year, reform);
  return std::string(letters.count == 1 ? Words().letter : Words().letters) +
         texts::DominicalLettersWord(letters) + "\n" + std::string(Words().goldenNumber) +
         std::to_string(chronology::GoldenNumber(year)) + "\n";
}

}  // namespace

std::string ChronologyOfDay(JulianDay jd, JulianDay reform) {
  const CivilDate date = calendar_math::CivilDateOf(jd, reform);
  // The line is left open, without its "\n", so that the note for a day before the reform can
  // still join it.
  std::string text = std::string(Words().isoWeek) + texts::IsoWeekWord(chronology::IsoWeekOf(jd));
  if (!calendar_math::IsGregorianDay(jd, reform)) {
    text += Words().proleptic;
  }
  text += "\n" + std::string(Words().romanDate) +
          texts::RomanDateWords(chronology::RomanDateOf(date, reform)) + "\n";
  // Gathered before the label is written, since the label is singular or plural by how many kinds
  // turn out to have a number.
  std::string indictions;
  int shown = 0;  // the kinds that had begun by the day
  for (const chronology::IndictionKind kind : chronology::kIndictionKinds) {
    const std::int16_t number = chronology::IndictionOf(jd, kind, reform);
    if (number != 0) {
      indictions += indictions.empty() ? "" : ", ";
      indictions += std::string(texts::IndictionWord(kind)) + " " + texts::RomanNumeral(number);
      ++shown;
    }
  }
  if (shown > 0) {
    text +=
        std::string(shown == 1 ? Words().indiction : Words().indictionsLabel) + indictions + "\n";
  }
  for (const chronology::YearStyle style : chronology::kYearStyles) {
    // The day, month and year passed are those of the calendar in force, not always Gregorian
    // ones.
    text += std::string(Words().style) + std::string(texts::YearStyleName(style)) + ": " +
            texts::YearWords(chronology::StyledYear(date.day, date.month, date.year, style)) + "\n";
  }
  if (const std::optional<chronology::Feast> feast = chronology::FeastOn(jd, reform)) {
    text += std::string(Words().feast) + std::string(texts::FeastWord(*feast)) + "\n";
  }
  // The civil year is used here, whatever year the styles above gave.
  return text + LettersAndGoldenNumber(date.year, reform);
}

std::string ChronologyOfYear(std::int16_t year, JulianDay reform) {
  std::string text;
  if (year >= chronology::kFirstEasterYear) {
    const JulianDay easter = chronology::EasterDay(year, reform);
    text += std::string(texts::Shown().printed.easter) + DayOfYearWords(easter, reform) + "\n";
    for (const chronology::Feast feast : chronology::kFeasts) {
      // Easter already has its own line above, and a feast is left out of years before its first.
      if (feast != chronology::Feast::kPasqua && year >= chronology::FirstYearOf(feast)) {
        text += std::string(texts::FeastWord(feast)) + ": " +
                DayOfYearWords(chronology::FeastDay(feast, year, reform), reform) + "\n";
      }
    }
    const std::optional<JulianDay> orthodox = chronology::OrthodoxEasterDay(year, reform);
    // No line when there is no Orthodox date or both Easters fall on one day. With the 1582
    // reform, 2025 prints none (20 April for both), while 2024 prints 5 May beside 31 March.
    if (orthodox && *orthodox != easter) {
      // The same day again as a Julian date, whatever the reform: 5 May 2024 becomes 22 April.
      const CivilDate julian =
          calendar_math::CivilDateOf(*orthodox, calendar_math::kJulianEverywhere);
      text +=
          texts::Filled(Words().orthodoxEaster, {{"date", DayOfYearWords(*orthodox, reform)},
                                                 {"julian", texts::DayNumber(julian.day) + " " +
                                                                texts::MonthWord(julian.month)}}) +
          "\n";
    }
  }
  // Outside the Easter condition, so even the earliest years get these lines.
  text += LettersAndGoldenNumber(year, reform);
  if (year >= kFirstIndictionYear) {
    text += std::string(Words().indiction) +
            std::string(texts::IndictionWord(chronology::IndictionKind::kRomana)) + " " +
            texts::RomanNumeral(chronology::IndictionOfYear(year)) + "\n";
  }
  return text;
}

}  // namespace printed_calendar

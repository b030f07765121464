// The printed day: everything is read from the day's JulianDay, so that the weekday, the day
// of the year and the other calendar's date all follow from the one number.
#include "printed_calendar/printed_day.h"

#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"
#include "texts/date_words.h"

namespace printed_calendar {

using texts::CivilDate;
using texts::MonthWord;
using texts::PlainYearWords;
using texts::WeekdayWord;
using texts::YearWords;

std::string PrintedDay(std::int16_t day, std::int16_t month, std::int16_t year,
                       const PrintStyle& style) {
  const calendar_math::JulianDay jd =
      calendar_math::DateToJulianDay(day, month, year, style.reform);
  const bool gregorian = jd >= style.reform;
  // Both differences are whole and positive in the range, so truncation is exact.
  const auto dayOfYear =
      static_cast<long>(jd - calendar_math::MonthShapeOf(1, year, style.reform).dayBeforeFirst);
  const auto dayNumber = static_cast<long>(jd + 0.5);
  const CivilDate other = texts::DateOf(calendar_math::JulianDayToDate(
      jd, gregorian ? calendar_math::kJulianEverywhere : calendar_math::kGregorianEverywhere));

  std::string text = WeekdayWord(calendar_math::WeekdayOf(jd)) + " " + std::to_string(day) + " " +
                     MonthWord(month) + " " + YearWords(year) + "\n";
  text += std::string("Calendario in vigore: ") + (gregorian ? "gregoriano" : "giuliano") + "\n";
  text += "Giorno giuliano: " + std::to_string(dayNumber) + "\n";
  text += "Giorno dell'anno: " + std::to_string(dayOfYear) + "\n";
  text += std::to_string(other.day) + " " + MonthWord(other.month) + " " +
          PlainYearWords(other.year) + " nel calendario " +
          (gregorian ? "giuliano" : "gregoriano") + "\n";
  return text;
}

}  // namespace printed_calendar

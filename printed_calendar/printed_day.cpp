// The printed day: everything is read from the day's JulianDay, so that the weekday, the day
// of the year and the other calendar's date all follow from the one number.
#include "printed_calendar/printed_day.h"

#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"
#include "printed_calendar/printed_chronology.h"
#include "texts/catalogue.h"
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
  const bool gregorian = calendar_math::IsGregorianDay(jd, style.reform);
  // Both differences are whole and positive in the range, so truncation is exact.
  const auto dayOfYear =
      static_cast<long>(jd - calendar_math::MonthShapeOf(1, year, style.reform).dayBeforeFirst);
  const auto dayNumber = static_cast<long>(jd + 0.5);
  const CivilDate other = calendar_math::CivilDateOf(
      jd, gregorian ? calendar_math::kJulianEverywhere : calendar_math::kGregorianEverywhere);

  const texts::PrintedTexts& printed = texts::Shown().printed;
  const texts::CalendarWords& words = texts::Shown().calendar;
  const std::string_view inForce = gregorian ? words.gregorian : words.julian;
  const std::string_view otherName = gregorian ? words.julian : words.gregorian;
  std::string text = WeekdayWord(calendar_math::WeekdayOf(jd)) + " " + texts::DayNumber(day) + " " +
                     MonthWord(month) + " " + YearWords(year) + "\n";
  text += std::string(printed.inForce) + std::string(inForce) + "\n";
  text += std::string(printed.dayNumber) + std::to_string(dayNumber) + "\n";
  text += std::string(printed.dayOfYear) + std::to_string(dayOfYear) + "\n";
  text += texts::DayNumber(other.day) + " " + MonthWord(other.month) + " " +
          PlainYearWords(other.year) + std::string(printed.otherCalendar) + std::string(otherName) +
          "\n";
  return text + ChronologyOfDay(jd, style.reform);
}

}  // namespace printed_calendar

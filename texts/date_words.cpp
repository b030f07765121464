// The names of months and weekdays and the articles before a day, from the catalogue, and the
// year with its era as the title writes it.
#include "texts/date_words.h"

#include <algorithm>

#include "texts/calendar_words.h"

namespace texts {

std::string MonthWord(std::int16_t month) {
  if (month < 1 || month > 12) {
    return "";
  }
  return std::string(Shown().calendar.months[static_cast<std::size_t>(month - 1)]);
}

std::string DayAfter(const Article& article, int day, bool asciiFirst) {
  const auto& eliding = Shown().calendar.elidingDays;
  const bool elided = std::find(eliding.begin(), eliding.end(), day) != eliding.end();
  std::string text(elided ? article.elided : article.plain);
  text += asciiFirst ? std::to_string(day) : DayNumber(day);
  return text;
}

std::string DayNumber(int day) {
  return day == 1 ? std::string(Shown().calendar.firstOfMonth) : std::to_string(day);
}

std::string WeekdayWord(int weekday) {
  const auto& weekdays = Shown().calendar.weekdays;
  return weekday >= 0 && weekday < static_cast<int>(weekdays.size())
             ? std::string(weekdays[static_cast<std::size_t>(weekday)])
             : "";
}

std::string YearWords(std::int16_t year) {
  return TitleYearText(year).substr(1);  // without the title's leading blank
}

std::string PlainYearWords(std::int16_t year) {
  return year >= 1 ? std::to_string(year) : YearWords(year);
}

}  // namespace texts

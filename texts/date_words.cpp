// The names of months and weekdays and the articles before a day, from the catalogue; the year
// with its era as the title writes it; a date text read back into numbers.
#include "texts/date_words.h"

#include <algorithm>

#include "texts/calendar_words.h"
#include "texts/numbers.h"

namespace texts {
namespace {

// The date text's fields: the year in characters 1-5, the month in 6-7, the day in 8-9.
constexpr std::size_t kYearWidth = 5;
constexpr std::size_t kMonthWidth = 2;
constexpr std::size_t kDayWidth = 2;

}  // namespace

std::string MonthWord(std::int16_t month) {
  if (month < 1 || month > 12) {
    return "";
  }
  return std::string(Shown().calendar.months[static_cast<std::size_t>(month - 1)]);
}

std::string DayAfter(const Article& article, int day) {
  const auto& eliding = Shown().calendar.elidingDays;
  const bool elided = std::find(eliding.begin(), eliding.end(), day) != eliding.end();
  std::string text(elided ? article.elided : article.plain);
  text += std::to_string(day);
  return text;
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

CivilDate DateOf(const calendar_math::DateText& text) {
  const std::string_view date = text;
  return {ReadFieldNumber(date.substr(kYearWidth + kMonthWidth, kDayWidth)),
          ReadFieldNumber(date.substr(kYearWidth, kMonthWidth)),
          ReadFieldNumber(date.substr(0, kYearWidth))};
}

}  // namespace texts

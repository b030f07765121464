// The Italian names of months and weekdays, the year with its era, and a date text read back
// into numbers.
#include "texts/date_words.h"

#include "texts/calendar_words.h"
#include "texts/numbers.h"

namespace texts {
namespace {

constexpr const char* kWeekdayWords[] = {"domenica", "lunedì",  "martedì", "mercoledì",
                                         "giovedì",  "venerdì", "sabato"};
constexpr int kWeekdays = 7;

// The date text's fields: the year in characters 1-5, the month in 6-7, the day in 8-9.
constexpr std::size_t kYearWidth = 5;
constexpr std::size_t kMonthWidth = 2;
constexpr std::size_t kDayWidth = 2;

}  // namespace

std::string MonthWord(std::int16_t month) {
  if (month < 1 || month > 12) {
    return "";
  }
  std::string word = MonthName(month);
  word.erase(word.find_last_not_of(' ') + 1);
  // The names are capitals A-Z: lowered by hand, since tolower follows the locale.
  for (char& letter : word) {
    letter = static_cast<char>(letter - 'A' + 'a');
  }
  return word;
}

std::string DayAfter(std::string_view article, int day) {
  constexpr int kEight = 8;
  constexpr int kEleven = 11;
  std::string text(article);
  if (day == kEight || day == kEleven) {
    // "il" drops to "l'", "al" and "dal" join it as "all'" and "dall'".
    text = article == "il" ? "l'" : text.substr(0, text.size() - 1) + "ll'";
  } else {
    text += ' ';
  }
  text += std::to_string(day);
  return text;
}

std::string WeekdayWord(int weekday) {
  return weekday >= 0 && weekday < kWeekdays ? kWeekdayWords[weekday] : "";
}

std::string YearWords(std::int16_t year) {
  return TitleYearText(year).substr(1);  // without the title's leading blank
}

std::string PlainYearWords(std::int16_t year) {
  return year >= 1 ? std::to_string(year) : YearWords(year);
}

int WeekdayOf(calendar_math::JulianDay jd) {
  // jd + 1.5 is whole and at least 1 in the range, so truncation is exact; day 0 (1 January
  // 4713 BC) was a Monday.
  const auto number = static_cast<long>(jd + 1.5);
  return static_cast<int>(number % kWeekdays);
}

CivilDate DateOf(const calendar_math::DateText& text) {
  const std::string_view date = text;
  return {ReadFieldNumber(date.substr(kYearWidth + kMonthWidth, kDayWidth)),
          ReadFieldNumber(date.substr(kYearWidth, kMonthWidth)),
          ReadFieldNumber(date.substr(0, kYearWidth))};
}

}  // namespace texts

// Dates in words for the printed calendar and the messages: the month's and the weekday's names
// in small letters, a year with its era ("1582 d.C.", "44 a.C.") and a day after its article.
// Texts are UTF-8; months count from 1, weekdays from 0 (Sunday), years are astronomical
// (1 BC = 0).
#pragma once

#include <cstdint>
#include <string>

#include "calendar_math/civil_date.h"
#include "texts/catalogue.h"

namespace texts {

// The name of month 1-12 in small letters ("ottobre"); empty for any other month.
std::string MonthWord(std::int16_t month);
// The name of weekday 0 (Sunday) to 6 in small letters ("giovedì"); empty for any other.
std::string WeekdayWord(int weekday);
// The year as written with its era: "1582 d.C.", 0 as "1 a.C.".
std::string YearWords(std::int16_t year);
// The year as a date that names its calendar writes it: "1582" without the era after Christ,
// "44 a.C." with it before.
std::string PlainYearWords(std::int16_t year);
// A day of the month as a date writes it: the first as "1º", as Italian writes it, any other as
// its number ("4").
std::string DayNumber(int day);
// A day of the month after an article of the catalogue's calendar words: "il 4", "al 4",
// "dal 15", "dal 1º", but the elided form before a day whose name begins with a vowel ("l'8",
// "all'11"). asciiFirst writes the first as "1", for the screen's lines, which keep to ASCII.
std::string DayAfter(const Article& article, int day, bool asciiFirst = false);

using calendar_math::CivilDate;

}  // namespace texts

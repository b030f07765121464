// Dates in Italian words for the printed calendar: the month's and the weekday's names in small
// letters, a year with its era ("1582 d.C.", "44 a.C."), and the parts of a date text. Texts are
// UTF-8; months count from 1, weekdays from 0 (Sunday), years are astronomical (1 BC = 0).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar_math/calendar_math.h"
#include "calendar_math/civil_date.h"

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
// A day of the month after its article or preposition as Italian writes it: "il 4", "al 4",
// "dal 15", but "l'8", "all'11", "dall'8" before the vowel of otto and undici. article is
// "il", "al" or "dal".
std::string DayAfter(std::string_view article, int day);
// The weekday, 0 (Sunday) to 6, of the day that begins at jd (a midnight of the range).
int WeekdayOf(calendar_math::JulianDay jd);

using calendar_math::CivilDate;
// The day, month and year of the date text of jd (calendar_math::JulianDayToDate).
CivilDate DateOf(const calendar_math::DateText& text);

}  // namespace texts

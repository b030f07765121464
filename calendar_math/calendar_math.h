// The calendar arithmetic: leap years, date validity, month lengths, the
// conversions between civil dates and Julian days, and the weekday on which a month begins.
// Days, months (1 = January) and years are signed 16-bit; years are astronomical (0 is 1 BC,
// -4712 is 4713 BC); a JulianDay is the midnight that begins a date, n + 0.5. The calendar is
// Julian up to 4 October 1582 and Gregorian from 15 October 1582. Truth values are -1 and 0.
// The system's range is 1 January 4713 BC (-0.5) to 31 December 3000 (2817151.5); every
// function returns a defined value for every argument outside it as well.
#pragma once

#include <cstdint>
#include <string>

namespace calendar_math {

using JulianDay = double;
using DateText = std::string;  // always exactly 9 characters

// -1 if the year has a 29 February, else 0: Julian rule (every fourth year) up to 1599,
// Gregorian rule from 1600. Defined for every 16-bit year.
std::int16_t IsLeapYear(std::int16_t year);

// -1 if day 1-31, month 1-12, day <= 30 for months 4, 6, 9, 11 and day <= 28 (29 in a leap
// year) for February, else 0. Knows nothing of the reform: 5-14 October 1582 are valid.
std::int16_t IsValidDate(std::int16_t day, std::int16_t month, std::int16_t year);

// The month's number of days: 28, 29, 30 or 31, and 21 for October 1582. For a month outside
// 1-12, where no day is valid, it returns 0.
std::int16_t DaysInMonth(std::int16_t month, std::int16_t year);

// The JulianDay of the midnight that begins the date (Julian calendar before 15 October 1582).
// The date is not tested: a day past its month counts on into the next (31 April -> 1 May),
// and 5-14 October 1582 give the days of 15-24 October. Holds for every year up to 28051;
// above it the 16-bit sum Y + 4716 wraps, and the value is defined but meaningless.
JulianDay DateToJulianDay(std::int16_t day, std::int16_t month, std::int16_t year);

// The DateText of the date that contains jd: year in characters 1-5, month in 6-7, day in
// 8-9, each right-aligned and blank-padded, a negative number with its minus sign (the text
// keeps the rightmost characters of a number too wide for its field). A jd that is not a
// midnight carries its fraction into the day field ("1.5" shows as ".5"). The dates hold for
// every 16-bit year up to 28051 (jd -10247454.5 to 11966841.5), beyond it the 16-bit C wraps;
// years below -9999 lose their minus sign to the 5-character field. Any double is accepted:
// NaN counts as day 0, and values beyond the 32-bit day numbers are clamped to them.
DateText JulianDayToDate(JulianDay jd);

// The weekday of day 1 of the month, 0 (Sunday) to 6 (Saturday). Outside the system's range
// (before 1 January 4713 BC) the truncating remainder makes it 0 to -6.
std::int16_t FirstWeekday(std::int16_t month, std::int16_t year);

}  // namespace calendar_math

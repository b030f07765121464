// The calendar arithmetic: leap years, date validity, month lengths, the
// conversions between civil dates and Julian days, and the weekday on which a month begins.
// Days, months (1 = January) and years are signed 16-bit; years are astronomical (0 is 1 BC,
// -4712 is 4713 BC); a JulianDay is the midnight that begins a date, n + 0.5. The calendar is
// Julian before a reform and Gregorian from it; the reform is the JulianDay of the first
// Gregorian day, by default 15 October 1582 (after Thursday 4 October). Truth values are -1
// and 0. The system's range is 1 January 4713 BC (-0.5) to 31 December 3000 (2817151.5); every
// function returns a defined value for every argument outside it as well.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace calendar_math {

using JulianDay = double;
using DateText = std::string;  // always exactly 9 characters

// The reform most of the functions below take as their last argument: the JulianDay of the
// first Gregorian day (a value that is not a midnight names the day that contains it).
inline constexpr JulianDay kDefaultReform = 2299160.5;  // 15 October 1582
// Beyond either end of every date: the Julian calendar, or the proleptic Gregorian calendar,
// everywhere. NaN counts as Julian everywhere.
inline constexpr JulianDay kJulianEverywhere = std::numeric_limits<double>::infinity();
inline constexpr JulianDay kGregorianEverywhere = -std::numeric_limits<double>::infinity();

// -1 if the year has a 29 February, else 0: the Julian rule (every fourth year) before the
// reform, the Gregorian rule after it, and 0 when the reform drops that day (1700 where the
// change is 18 February - 1 March 1700). For the default: Julian to 1599, Gregorian from 1600.
// Defined for every 16-bit year.
std::int16_t IsLeapYear(std::int16_t year, JulianDay reform = kDefaultReform);

// -1 if day 1-31, month 1-12, day <= 30 for months 4, 6, 9, 11 and day <= 28 (29 when
// IsLeapYear) for February, else 0. Knows nothing of the days the reform drops: 5-14 October
// 1582 are valid under the default (DateExists leaves them out).
std::int16_t IsValidDate(std::int16_t day, std::int16_t month, std::int16_t year,
                         JulianDay reform = kDefaultReform);

// -1 if the date is valid and is not one of the days the reform drops (5-14 October 1582
// under the default), else 0.
std::int16_t DateExists(std::int16_t day, std::int16_t month, std::int16_t year,
                        JulianDay reform = kDefaultReform);

// The month's number of days that exist: 28, 29, 30 or 31, fewer in the month of a reform
// (21 for October 1582 under the default, 15 for February 1918 when 14 February follows
// 31 January). For a month outside 1-12, where no day is valid, it returns 0.
std::int16_t DaysInMonth(std::int16_t month, std::int16_t year, JulianDay reform = kDefaultReform);

// The first day of the month that exists: 1, or the first Gregorian day when the reform drops
// the month's beginning (14 for February 1918 when 14 February follows 31 January). 1 for a
// month without any day (DaysInMonth 0).
std::int16_t FirstDayOfMonth(std::int16_t month, std::int16_t year,
                             JulianDay reform = kDefaultReform);

// The JulianDay of the midnight that begins the date: the Gregorian one when the date, read
// as Gregorian, falls on or after the reform's day, else the Julian one (under the default the
// choice goes by year + month / 100 + day / 10000 against 1582.1015, the same for days 1-31
// and months 1-12). The date is not tested: a day past its month counts on into the next
// (31 April -> 1 May), and a dropped day counts as Julian (5-14 October 1582 give the days of
// 15-24 October). Holds for every year up to 28051; above it the 16-bit sum Y + 4716 wraps,
// and the value is defined but meaningless.
JulianDay DateToJulianDay(std::int16_t day, std::int16_t month, std::int16_t year,
                          JulianDay reform = kDefaultReform);

// The DateText of the date that contains jd (Gregorian from the reform's day on): year in
// characters 1-5, month in 6-7, day in 8-9, each right-aligned and blank-padded, a negative
// number with its minus sign (the text keeps the rightmost characters of a number too wide
// for its field). A jd that is not a midnight carries its fraction into the day field ("1.5"
// shows as ".5"). The dates hold for every 16-bit year up to 28051 (jd -10247454.5 to
// 11966841.5), beyond it the 16-bit C wraps; years below -9999 lose their minus sign to the
// 5-character field. Any double is accepted: NaN counts as day 0, and values beyond the
// 32-bit day numbers are clamped to them.
DateText JulianDayToDate(JulianDay jd, JulianDay reform = kDefaultReform);

// The weekday of the month's first day (FirstDayOfMonth), 0 (Sunday) to 6 (Saturday).
// Outside the system's range (before 1 January 4713 BC) the truncating remainder makes it 0
// to -6.
std::int16_t FirstWeekday(std::int16_t month, std::int16_t year, JulianDay reform = kDefaultReform);

}  // namespace calendar_math

// The calendar's words as the screen writes them, which the printed calendar shares: the month's
// 9-character name and its three-letter abbreviation, the year with its era and the way a number
// is written. Months count from 1 (January); years are astronomical (1 BC = 0).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace texts {

// The names of MonthNames are 9 characters each, filled with blanks.
inline constexpr std::size_t kMonthNameWidth = 9;
// The first three letters of a month's name: what the form and the command line take.
inline constexpr std::size_t kMonthAbbreviationLength = 3;

// The 9-character name of month 1-12 in capitals, from MonthNames; nine blanks for any other.
std::string MonthName(std::int16_t month);

// The first three letters of month's name in capitals ("OTT"); three blanks for no month.
std::string MonthAbbreviation(std::int16_t month);

// The month whose abbreviation equals text exactly (same length, capitals and small letters
// distinct), or 0 when none does.
std::int16_t MatchMonth(std::string_view text);

// The year as the title shows it: a blank, the number without leading zeros, the era suffix of
// EraSuffixes. Astronomical 0 is " 1 a.C.", -4712 " 4713 a.C.", the longest at 10 characters.
std::string TitleYearText(std::int16_t astronomicalYear);

// A number as the program writes it: a blank for zero or more, "-" for a negative number,
// then the digits without leading zeros (7 -> " 7", -44 -> "-44").
std::string NumberText(std::int32_t number);

}  // namespace texts

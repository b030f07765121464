// The calendar's words that the screen and the printed calendar share: the twelve month names,
// the grid's weekday heads, the year with its era and the way a number is written. Months
// count from 1 (January); the names are 9 characters each, filled with blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace texts {

// The twelve month names in capitals, each filled to 9 characters: month m is characters
// 9m-8 to 9m (from 1). The form matches the first three, the title line shows all nine.
inline constexpr std::string_view MonthNames =
    "GENNAIO  FEBBRAIO MARZO    APRILE   MAGGIO   GIUGNO   LUGLIO   AGOSTO   SETTEMBREOTTOBRE  "
    "NOVEMBRE DICEMBRE ";
inline constexpr std::size_t kMonthNameWidth = 9;

// The 9-character name of month 1-12; nine blanks for any other month.
inline std::string MonthName(std::int16_t month) {
  if (month < 1 || month > 12) {
    return std::string(kMonthNameWidth, ' ');
  }
  return std::string(
      MonthNames.substr(static_cast<std::size_t>(month - 1) * kMonthNameWidth, kMonthNameWidth));
}

// The first three letters of a month's name: what the form and the command line take.
inline constexpr std::size_t kMonthAbbreviationLength = 3;

// The first three letters of month's name in capitals ("OTT"); three blanks for no month.
inline std::string MonthAbbreviation(std::int16_t month) {
  return MonthName(month).substr(0, kMonthAbbreviationLength);
}

// The month whose abbreviation equals text exactly (same length, capitals and small letters
// distinct), or 0 when none does.
inline std::int16_t MatchMonth(std::string_view text) {
  for (std::int16_t month = 1; month <= 12; ++month) {
    if (text == MonthAbbreviation(month)) {
      return month;
    }
  }
  return 0;
}

// The grid's weekday heads, 0 Sunday to 6 Saturday.
inline constexpr const char* kWeekdayHeads[7] = {"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"};

// Characters 1-5 follow a year before Christ, 6-10 a year after Christ.
inline constexpr std::string_view EraSuffixes = " a.C. d.C.";

// The year as the title shows it: a blank, the number without leading zeros, the era suffix.
// Astronomical 0 is " 1 a.C.", -4712 " 4713 a.C.", the longest at 10 characters.
inline std::string TitleYearText(std::int16_t astronomicalYear) {
  constexpr std::size_t kSuffixWidth = 5;
  // Built by appending: g++ 12 sees a false overlap (-Wrestrict) in " " + std::string.
  const bool afterChrist = astronomicalYear >= 1;
  std::string text(1, ' ');
  text += std::to_string(afterChrist ? astronomicalYear : 1 - astronomicalYear);
  text += afterChrist ? EraSuffixes.substr(kSuffixWidth) : EraSuffixes.substr(0, kSuffixWidth);
  return text;
}

// A number as the program writes it: a blank for zero or more, "-" for a negative number,
// then the digits without leading zeros (7 -> " 7", -44 -> "-44").
inline std::string NumberText(std::int32_t number) {
  const std::string digits = std::to_string(number < 0 ? -static_cast<std::int64_t>(number)
                                                       : static_cast<std::int64_t>(number));
  return (number < 0 ? "-" : " ") + digits;
}

}  // namespace texts

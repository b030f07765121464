// The month names and the era suffixes taken from the catalogue as the screen's fixed-width
// texts are sliced from them.
#include "texts/calendar_words.h"

#include "texts/catalogue.h"

namespace texts {

std::string MonthName(std::int16_t month) {
  if (month < 1 || month > 12) {
    return std::string(kMonthNameWidth, ' ');
  }
  return std::string(Shown().calendar.monthNames.substr(
      static_cast<std::size_t>(month - 1) * kMonthNameWidth, kMonthNameWidth));
}

std::string MonthAbbreviation(std::int16_t month) {
  return MonthName(month).substr(0, kMonthAbbreviationLength);
}

std::int16_t MatchMonth(std::string_view text) {
  for (std::int16_t month = 1; month <= 12; ++month) {
    if (text == MonthAbbreviation(month)) {
      return month;
    }
  }
  return 0;
}

std::string TitleYearText(std::int16_t astronomicalYear) {
  // Characters 1-5 of EraSuffixes follow a year before Christ, 6-10 a year after Christ.
  constexpr std::size_t kSuffixWidth = 5;
  const std::string_view suffixes = Shown().calendar.eraSuffixes;
  // Built by appending: g++ 12 sees a false overlap (-Wrestrict) in " " + std::string.
  const bool afterChrist = astronomicalYear >= 1;
  std::string text(1, ' ');
  text += std::to_string(afterChrist ? astronomicalYear : 1 - astronomicalYear);
  text += afterChrist ? suffixes.substr(kSuffixWidth) : suffixes.substr(0, kSuffixWidth);
  return text;
}

std::string NumberText(std::int32_t number) {
  const std::string digits = std::to_string(number < 0 ? -static_cast<std::int64_t>(number)
                                                       : static_cast<std::int64_t>(number));
  return (number < 0 ? "-" : " ") + digits;
}

}  // namespace texts

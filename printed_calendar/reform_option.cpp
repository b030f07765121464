// The calendar reform as the user names it. The country table holds each change as its two
// days; the reform itself is the JulianDay of the first Gregorian day, found through the
// proleptic Gregorian calendar.
#include "printed_calendar/reform_option.h"

#include <cstddef>
#include <string>

#include "calendar_math/ascii.h"
#include "texts/catalogue.h"
#include "texts/escaping.h"

namespace printed_calendar {
namespace {

using calendar_math::CivilDate;
using calendar_math::IsAllDigits;
using calendar_math::JulianDay;

constexpr CountryReform kCountryReforms[] = {
    {"IT", {4, 10, 1582}, {15, 10, 1582}}, {"ES", {4, 10, 1582}, {15, 10, 1582}},
    {"PT", {4, 10, 1582}, {15, 10, 1582}}, {"PL", {4, 10, 1582}, {15, 10, 1582}},
    {"FR", {9, 12, 1582}, {20, 12, 1582}}, {"DE", {18, 2, 1700}, {1, 3, 1700}},
    {"DK", {18, 2, 1700}, {1, 3, 1700}},   {"NO", {18, 2, 1700}, {1, 3, 1700}},
    {"GB", {2, 9, 1752}, {14, 9, 1752}},   {"US", {2, 9, 1752}, {14, 9, 1752}},
    {"SE", {17, 2, 1753}, {1, 3, 1753}},   {"FI", {17, 2, 1753}, {1, 3, 1753}},
    {"BG", {31, 3, 1916}, {14, 4, 1916}},  {"RU", {31, 1, 1918}, {14, 2, 1918}},
    {"RO", {31, 3, 1919}, {14, 4, 1919}},  {"GR", {15, 2, 1923}, {1, 3, 1923}},
};

// The dates a reform given as AAAA-MM-GG may take, as Gregorian dates.
constexpr CivilDate kEarliestDate = {15, 10, 1582};
constexpr CivilDate kLatestDate = {31, 12, 3000};
constexpr std::size_t kDateLength = 10;  // AAAA-MM-GG

JulianDay GregorianDay(const CivilDate& date) {
  return calendar_math::DateToJulianDay(date.day, date.month, date.year,
                                        calendar_math::kGregorianEverywhere);
}

// Whether the two texts are equal but for capitals and small letters.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (calendar_math::AsciiSmall(a[i]) != calendar_math::AsciiSmall(b[i])) {
      return false;
    }
  }
  return true;
}

// AAAA-MM-GG as a Gregorian date of the accepted span: true and the first Gregorian day's
// JulianDay in reform, or false.
bool ParseReformDate(std::string_view value, JulianDay& reform) {
  if (value.size() != kDateLength || value[4] != '-' || value[7] != '-' ||
      !IsAllDigits(value.substr(0, 4)) || !IsAllDigits(value.substr(5, 2)) ||
      !IsAllDigits(value.substr(8, 2))) {
    return false;
  }
  // Four digits or two: at most 9999, well inside 16 bits.
  const auto number = [value](std::size_t at, std::size_t length) {
    constexpr int kHeld = 9999;
    return static_cast<std::int16_t>(calendar_math::DigitsValue(value.substr(at, length), kHeld));
  };
  const CivilDate date{number(8, 2), number(5, 2), number(0, 4)};
  if (calendar_math::IsValidDate(date.day, date.month, date.year,
                                 calendar_math::kGregorianEverywhere) == 0) {
    return false;
  }
  const JulianDay day = GregorianDay(date);
  if (day < GregorianDay(kEarliestDate) || day > GregorianDay(kLatestDate)) {
    return false;
  }
  reform = day;
  return true;
}

// Whether the value is written as a date would be: digits, with or without dashes.
bool DateShaped(std::string_view value) {
  return value.find_first_of("0123456789") != std::string_view::npos &&
         value.find_first_not_of("0123456789-") == std::string_view::npos;
}

// The list of codes for the error line: "IT ES PT ...".
std::string CodeList() {
  std::string codes;
  for (const CountryReform& country : kCountryReforms) {
    codes += codes.empty() ? "" : " ";
    codes += country.code;
  }
  return codes;
}

}  // namespace

std::span<const CountryReform> CountryReforms() {
  return kCountryReforms;
}

bool ParseReform(std::string_view value, JulianDay& reform, std::string& errorLine) {
  for (const CountryReform& country : kCountryReforms) {
    if (SameLetters(value, country.code)) {
      reform = GregorianDay(country.firstGregorian);
      return true;
    }
  }
  const texts::CalendarWords& words = texts::Shown().calendar;
  if (SameLetters(value, words.julian)) {
    reform = calendar_math::kJulianEverywhere;
    return true;
  }
  if (SameLetters(value, words.gregorian)) {
    reform = calendar_math::kGregorianEverywhere;
    return true;
  }
  if (ParseReformDate(value, reform)) {
    return true;
  }
  constexpr std::size_t kShownCharacters = 40;  // as much of the value as the line shows
  const std::string shown = texts::CutForDisplay(value, kShownCharacters);
  if (DateShaped(value)) {
    errorLine = texts::Filled(texts::Shown().messages.badReformDate, {{"value", shown}});
    return false;
  }
  errorLine =
      texts::Filled(texts::Shown().messages.badReform, {{"value", shown}, {"codes", CodeList()}});
  return false;
}

}  // namespace printed_calendar

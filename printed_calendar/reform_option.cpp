// The calendar reform as the user names it. The country table holds each change as its two
// days; the reform itself is the JulianDay of the first Gregorian day, found through the
// proleptic Gregorian calendar.
#include "printed_calendar/reform_option.h"

#include <cstddef>
#include <string>

#include "texts/numbers.h"

namespace printed_calendar {
namespace {

using calendar_math::CivilDate;
using calendar_math::JulianDay;
using texts::IsAllDigits;
using texts::ReadFieldNumber;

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

constexpr std::string_view kJulianName = "giuliano";
constexpr std::string_view kGregorianName = "gregoriano";

// The dates a reform given as AAAA-MM-GG may take, as Gregorian dates.
constexpr CivilDate kEarliestDate = {15, 10, 1582};
constexpr CivilDate kLatestDate = {31, 12, 3000};
constexpr std::size_t kDateLength = 10;  // AAAA-MM-GG

JulianDay GregorianDay(const CivilDate& date) {
  return calendar_math::DateToJulianDay(date.day, date.month, date.year,
                                        calendar_math::kGregorianEverywhere);
}

// A to Z as small letters, any other character as it is.
char Small(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the two texts are equal but for capitals and small letters.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Small(a[i]) != Small(b[i])) {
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
  const CivilDate date{ReadFieldNumber(value.substr(8, 2)), ReadFieldNumber(value.substr(5, 2)),
                       ReadFieldNumber(value.substr(0, 4))};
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
  if (SameLetters(value, kJulianName)) {
    reform = calendar_math::kJulianEverywhere;
    return true;
  }
  if (SameLetters(value, kGregorianName)) {
    reform = calendar_math::kGregorianEverywhere;
    return true;
  }
  if (ParseReformDate(value, reform)) {
    return true;
  }
  errorLine = "riforma non riconosciuta \"" + std::string(value) +
              "\" (si accettano: " + CodeList() +
              "; una data AAAA-MM-GG dal 1582-10-15 al 3000-12-31; giuliano; gregoriano)";
  return false;
}

}  // namespace printed_calendar

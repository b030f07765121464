// The calendar reform as the user names it: a country code from the table below, a date
// AAAA-MM-GG (the first Gregorian day, 1582-10-15 to 3000-12-31), "giuliano" or "gregoriano";
// and the line of the screen's third row that names the change in force. Dates are civil
// dates with astronomical years; a reform is the JulianDay of its first Gregorian day.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar/date_words.h"
#include "calendar_math/calendar_math.h"

namespace calendar {

// A country's change: its code, its last Julian day and its first Gregorian day.
struct CountryReform {
  std::string_view code;  // two capitals: "IT"
  CivilDate lastJulian;
  CivilDate firstGregorian;
};

// The countries that --riforma knows, in the order of --help's list (the codes that share a
// change stand next to each other).
std::span<const CountryReform> CountryReforms();

// Reads value as a reform: a code of CountryReforms (capitals or small letters), AAAA-MM-GG
// (four digits, two, two; a Gregorian date from 1582-10-15 to 3000-12-31), "giuliano" or
// "gregoriano" (Julian or proleptic Gregorian everywhere). On success sets reform and returns
// true; otherwise sets errorLine to one Italian line (without its newline) naming the value and
// what is accepted, and returns false.
bool ParseReform(std::string_view value, calendar_math::JulianDay& reform, std::string& errorLine);

// The screen's third row for the reform, in plain ASCII: "Giuliano fino al 4 ottobre 1582 e
// gregoriano dal 15." (the second date names its month and year only where they change), or a
// line of its own when the range has one calendar throughout.
std::string ReformLine(calendar_math::JulianDay reform);

}  // namespace calendar

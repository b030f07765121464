// The calendar reform as the user names it: a country code from the table below, a date
// AAAA-MM-GG (the first Gregorian day, 1582-10-15 to 3000-12-31), "giuliano" or "gregoriano".
// Dates are civil dates with astronomical years; a reform is the JulianDay of its first
// Gregorian day.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calendar_math/calendar_math.h"
#include "calendar_math/civil_date.h"

namespace printed_calendar {

// A country's change: its code, its last Julian day and its first Gregorian day.
struct CountryReform {
  std::string_view code;  // two capitals: "IT"
  calendar_math::CivilDate lastJulian;
  calendar_math::CivilDate firstGregorian;
};

// The countries that --riforma knows, in the order of --help's list (the codes that share a
// change stand next to each other).
std::span<const CountryReform> CountryReforms();

// Reads value as a reform: a code of CountryReforms (capitals or small letters), AAAA-MM-GG
// (four digits, two, two; a Gregorian date from 1582-10-15 to 3000-12-31), "giuliano" or
// "gregoriano" (Julian or proleptic Gregorian everywhere). On success sets reform and returns
// true; otherwise sets errorLine to one Italian line (without the program's name before it
// and without its newline) naming the value and what is accepted (for a value of digits and
// dashes, what a reform's date must be), and returns false.
bool ParseReform(std::string_view value, calendar_math::JulianDay& reform, std::string& errorLine);

}  // namespace printed_calendar

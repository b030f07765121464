// A year's numbers in the tables of the computus: its dominical letter(s), the letter that its
// Sundays carry when 1 January is A, 2 January B and so on through the week, and its golden
// number, its place in the nineteen-year lunar cycle. Years are astronomical (1 BC = 0).
#pragma once

#include <array>
#include <cstdint>

#include "calendar_math/calendar_math.h"

namespace chronology {

// The letters in the order the year uses them, 0 (A) to 6 (G): one in a common year, the
// second from 1 March in a leap year, and another from a reform's first Gregorian day (1582:
// G, then C).
struct DominicalLetters {
  int count = 0;                 // 1 to 3
  std::array<int, 3> letters{};  // the first count are used
  int fromReform = 0;  // the first letter of the reform's Gregorian days (1582: 1), else 0
};

// The dominical letters of the year (-4712 to 3000) under reform.
DominicalLetters DominicalLettersOf(
    std::int16_t year, calendar_math::JulianDay reform = calendar_math::kDefaultReform);

// The golden number of the year, 1 to 19: (year mod 19) + 1, taken as a floor remainder.
std::int16_t GoldenNumber(std::int16_t year);

}  // namespace chronology

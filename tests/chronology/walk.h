// What the chronology tests walk: every day of the range, from 1 January 4713 BC to
// 31 December 3000, under the reforms that move the rules' edges (a change inside a leap
// year's February, one in spring, one in September, and none at all).
#pragma once

#include <cstdint>

#include "calendar_math/calendar_math.h"

namespace chronology_test {

inline constexpr calendar_math::JulianDay kFirstDay = -0.5;      // 1 January 4713 BC
inline constexpr calendar_math::JulianDay kLastDay = 2817151.5;  // 31 December 3000
inline constexpr std::int16_t kFirstYear = -4712;
inline constexpr std::int16_t kLastYear = 3000;

struct NamedReform {
  const char* name;
  calendar_math::JulianDay reform;
};

// The first Gregorian days: 15 October 1582, 1 March 1700 (after Julian 18 February, so the
// Julian 29 February is dropped), 14 September 1752, 14 April 1916 (a leap year), 14 February
// 1918, and the Julian and the proleptic Gregorian calendar throughout.
inline constexpr NamedReform kReforms[] = {
    {"default", calendar_math::kDefaultReform},
    {"DE 1700", 2342031.5},
    {"GB 1752", 2361221.5},
    {"BG 1916", 2420967.5},
    {"RU 1918", 2421638.5},
    {"giuliano", calendar_math::kJulianEverywhere},
    {"gregoriano", calendar_math::kGregorianEverywhere},
};

}  // namespace chronology_test

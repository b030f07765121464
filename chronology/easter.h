// Easter Sunday by the two rules of the Church: the Julian computus (the nineteen-year cycle of
// the Julian calendar) and the Gregorian one (with its solar and lunar corrections). Years are
// astronomical and AD 326 or later, when the Julian rule was settled; months count from 1.
#pragma once

#include <cstdint>

namespace chronology {

// The first year for which the rules give Easter.
inline constexpr std::int16_t kFirstEasterYear = 326;

// Easter Sunday of year (326 or later) by the Julian rule, as a date of the Julian calendar:
// 22 March to 25 April.
void JulianEaster(std::int16_t year, std::int16_t& month, std::int16_t& day);
// Easter Sunday of year (326 or later) by the Gregorian rule, as a date of the Gregorian
// calendar: 22 March to 25 April.
void GregorianEaster(std::int16_t year, std::int16_t& month, std::int16_t& day);

}  // namespace chronology

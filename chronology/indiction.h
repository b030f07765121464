// The indiction, the place of a year in a cycle of fifteen counted from AD 312: its number is
// (year + 3) mod 15, 0 meaning 15, and each kind starts the number on another day of the
// year. Days are the JulianDay of their midnight; years are astronomical.
#pragma once

#include <array>
#include <cstdint>

#include "calendar_math/calendar_math.h"

namespace chronology {

// romana (pontificia) from 1 January; greca (costantinopolitana) from 1 September and bedana
// (cesarea) from 24 September, from which days the next year's number applies.
enum class IndictionKind { kRomana, kGreca, kBedana };

// Every kind, in the order the day form lists them.
inline constexpr std::array<IndictionKind, 3> kIndictionKinds = {
    IndictionKind::kRomana, IndictionKind::kGreca, IndictionKind::kBedana};

// The indiction of the year (1 to 15), as the romana counts it.
std::int16_t IndictionOfYear(std::int16_t year);

// The indiction (1 to 15) of the kind on the day that contains jd, its date read in the
// calendar in force under reform; 0 before the kind's first indiction began (greca on
// 1 September 312, bedana on 24 September 312, romana on 1 January 313, Julian dates).
std::int16_t IndictionOf(calendar_math::JulianDay jd, IndictionKind kind,
                         calendar_math::JulianDay reform = calendar_math::kDefaultReform);

}  // namespace chronology

// The feasts that move with Easter, as days before or after the Easter Sunday of the rule in
// force (the Julian rule before the reform, the Gregorian one from it), and the Orthodox Easter
// (the Julian rule) beside the Gregorian one. Days are the JulianDay of their midnight; years
// are astronomical, AD 326 (kFirstEasterYear) or later.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calendar_math/calendar_math.h"

namespace chronology {

enum class Feast {
  kSettuagesima,
  kCeneri,  // Mercoledì delle Ceneri
  kPalme,   // Domenica delle Palme
  kGiovediSanto,
  kVenerdiSanto,
  kPasqua,
  kLunediAngelo,  // Lunedì dell'Angelo
  kAscensione,
  kPentecoste,
  kTrinita,       // Santissima Trinità, from 1334
  kCorpusDomini,  // from 1264
};

// Every feast, in the order of the year.
inline constexpr std::array<Feast, 11> kFeasts = {
    Feast::kSettuagesima, Feast::kCeneri,  Feast::kPalme,        Feast::kGiovediSanto,
    Feast::kVenerdiSanto, Feast::kPasqua,  Feast::kLunediAngelo, Feast::kAscensione,
    Feast::kPentecoste,   Feast::kTrinita, Feast::kCorpusDomini};

// The feast's days from Easter Sunday: -63 (Settuagesima) to +60 (Corpus Domini).
int DaysFromEaster(Feast feast);

// The first year the feast is kept: 1334 for Trinità, 1264 for Corpus Domini, else 326.
std::int16_t FirstYearOf(Feast feast);

// True when the year's Easter follows the Gregorian rule under reform: its computus's
// equinox, 21 March (Julian), lies on or after the reform.
bool HasGregorianEaster(std::int16_t year,
                        calendar_math::JulianDay reform = calendar_math::kDefaultReform);

// The JulianDay of the year's Easter Sunday by the rule in force under reform (year >= 326).
calendar_math::JulianDay EasterDay(std::int16_t year,
                                   calendar_math::JulianDay reform = calendar_math::kDefaultReform);

// The JulianDay of the feast in the year (at least FirstYearOf(feast)), under reform.
calendar_math::JulianDay FeastDay(Feast feast, std::int16_t year,
                                  calendar_math::JulianDay reform = calendar_math::kDefaultReform);

// The feast on the day that contains jd, or nullopt when it is none (or before its first year).
std::optional<Feast> FeastOn(calendar_math::JulianDay jd,
                             calendar_math::JulianDay reform = calendar_math::kDefaultReform);

// The JulianDay of the Orthodox Easter Sunday (the Julian rule) for a year whose Easter is
// Gregorian under reform (HasGregorianEaster), else nullopt.
std::optional<calendar_math::JulianDay> OrthodoxEasterDay(
    std::int16_t year, calendar_math::JulianDay reform = calendar_math::kDefaultReform);

}  // namespace chronology

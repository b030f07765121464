// Every feast is a fixed number of days from Easter Sunday, so each is the Easter rule's date
// turned into a JulianDay plus that number; the day's year finds the Easter to measure from,
// as every feast lies between 18 January and 24 June.
#include "chronology/movable_feasts.h"

#include <cmath>

#include "calendar_math/civil_date.h"
#include "chronology/easter.h"

namespace chronology {
namespace {

using calendar_math::JulianDay;

constexpr std::int16_t kMarch = 3;
constexpr std::int16_t kEquinoxDay = 21;  // the computus's spring equinox
constexpr std::int16_t kFirstTrinitaYear = 1334;
constexpr std::int16_t kFirstCorpusDominiYear = 1264;

// The rule's month and day are a Julian date, so they are converted with kJulianEverywhere;
// reading them under the caller's reform could land on another day. For 2024 the rule gives 22
// April, the day that is 5 May in the Gregorian calendar.
JulianDay JulianRuleEaster(std::int16_t year) {
  std::int16_t month = 0;
  std::int16_t day = 0;
  JulianEaster(year, month, day);
  return calendar_math::DateToJulianDay(day, month, year, calendar_math::kJulianEverywhere);
}

JulianDay GregorianRuleEaster(std::int16_t year) {
  std::int16_t month = 0;
  std::int16_t day = 0;
  GregorianEaster(year, month, day);
  return calendar_math::DateToJulianDay(day, month, year, calendar_math::kGregorianEverywhere);
}

}  // namespace

// Multiples of 7 fall on Sundays; -46 is a Wednesday and 39 a Thursday. FeastOn needs the offsets
// to differ, since it returns the first match.
int DaysFromEaster(Feast feast) {
  switch (feast) {
    case Feast::kSettuagesima:
      return -63;
    case Feast::kCeneri:
      return -46;
    case Feast::kPalme:
      return -7;
    case Feast::kGiovediSanto:
      return -3;
    case Feast::kVenerdiSanto:
      return -2;
    case Feast::kPasqua:
      return 0;
    case Feast::kLunediAngelo:
      return 1;
    case Feast::kAscensione:
      return 39;
    case Feast::kPentecoste:
      return 49;
    case Feast::kTrinita:
      return 56;
    case Feast::kCorpusDomini:
      return 60;
  }
  return 0;
}

std::int16_t FirstYearOf(Feast feast) {
  switch (feast) {
    case Feast::kTrinita:
      return kFirstTrinitaYear;
    case Feast::kCorpusDomini:
      return kFirstCorpusDominiYear;
    default:
      return kFirstEasterYear;
  }
}

// The equinox is dated in the Julian calendar whatever the reform, so one day decides for the
// whole year: with a reform in October 1582, Easter 1582 stays Julian and 1583 is the first
// Gregorian one.
bool HasGregorianEaster(std::int16_t year, JulianDay reform) {
  return calendar_math::IsGregorianDay(
      calendar_math::DateToJulianDay(kEquinoxDay, kMarch, year, calendar_math::kJulianEverywhere),
      reform);
}

JulianDay EasterDay(std::int16_t year, JulianDay reform) {
  return HasGregorianEaster(year, reform) ? GregorianRuleEaster(year) : JulianRuleEaster(year);
}

// FirstYearOf is not checked here; the caller keeps to it.
JulianDay FeastDay(Feast feast, std::int16_t year, JulianDay reform) {
  return EasterDay(year, reform) + DaysFromEaster(feast);
}

std::optional<Feast> FeastOn(JulianDay jd, JulianDay reform) {
  const std::int16_t year = calendar_math::CivilDateOf(jd, reform).year;
  // Leaves before EasterDay, whose rules hold only from this year on.
  if (year < kFirstEasterYear) {
    return std::nullopt;
  }
  // Days begin at .5, so 2451545.0 (noon) becomes 2451544.5. Halves are exact in floating point,
  // which lets the loop compare with ==.
  const JulianDay midnight = std::floor(jd + 0.5) - 0.5;
  const JulianDay easter = EasterDay(year, reform);
  for (const Feast feast : kFeasts) {
    if (year >= FirstYearOf(feast) && easter + DaysFromEaster(feast) == midnight) {
      return feast;
    }
  }
  return std::nullopt;
}

std::optional<JulianDay> OrthodoxEasterDay(std::int16_t year, JulianDay reform) {
  if (!HasGregorianEaster(year, reform)) {
    return std::nullopt;
  }
  return JulianRuleEaster(year);
}

}  // namespace chronology

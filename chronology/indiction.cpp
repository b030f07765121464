// The number of the year an indiction stands in, from the modern year and, for the kinds that
// start in September, one more from their first day on. Years stay inside 16 bits: the range's
// years -4712 to 3000 plus 3, taken as a floor remainder.
#include "chronology/indiction.h"

#include "calendar_math/civil_date.h"

namespace chronology {
namespace {

constexpr int kCycle = 15;
constexpr int kCycleShift = 3;  // AD 313, the first year of the first cycle, gives 1

// The month and day from which a kind counts the next year's indiction, and the first day of
// its first indiction (a Julian date of AD 312 or 313).
struct KindStart {
  std::int16_t month;
  std::int16_t day;
  calendar_math::CivilDate firstDay;
};

KindStart StartOf(IndictionKind kind) {
  switch (kind) {
    case IndictionKind::kRomana:
      return {1, 1, {1, 1, 313}};
    case IndictionKind::kGreca:
      return {9, 1, {1, 9, 312}};
    case IndictionKind::kBedana:
      return {9, 24, {24, 9, 312}};
  }
  return {1, 1, {1, 1, 313}};
}

}  // namespace

std::int16_t IndictionOfYear(std::int16_t year) {
  const int remainder = ((year + kCycleShift) % kCycle + kCycle) % kCycle;  // 0 to 14
  return static_cast<std::int16_t>(remainder == 0 ? kCycle : remainder);
}

std::int16_t IndictionOf(calendar_math::JulianDay jd, IndictionKind kind,
                         calendar_math::JulianDay reform) {
  const KindStart start = StartOf(kind);
  if (jd < calendar_math::JulianDayOf(start.firstDay, calendar_math::kJulianEverywhere)) {
    return 0;
  }
  const calendar_math::CivilDate date = calendar_math::CivilDateOf(jd, reform);
  const bool nextYear =
      kind != IndictionKind::kRomana &&
      (date.month > start.month || (date.month == start.month && date.day >= start.day));
  return IndictionOfYear(static_cast<std::int16_t>(date.year + (nextYear ? 1 : 0)));
}

}  // namespace chronology

// Each style differs from the modern year by one step on a fixed stretch of days, the same in
// both directions; the step is worked out once and added or taken away. Dates compare as
// month * 100 + day (125 is 25 January, 1225 25 December).
#include "chronology/year_style.h"

namespace chronology {
namespace {

constexpr int kMarch25 = 325;
constexpr int kMarch1 = 301;
constexpr int kSeptember1 = 901;
constexpr int kDecember25 = 1225;

// What the style adds to the modern year on the day: -1, 0 or 1.
int YearStep(std::int16_t day, std::int16_t month, YearStyle style) {
  const int key = month * 100 + day;  // 101 to 1231
  switch (style) {
    case YearStyle::kComune:
      return 0;
    case YearStyle::kNativita:
      return key >= kDecember25 ? 1 : 0;
    case YearStyle::kFiorentino:
      return key < kMarch25 ? -1 : 0;
    case YearStyle::kPisano:
      return key >= kMarch25 ? 1 : 0;
    case YearStyle::kVeneto:
      return key < kMarch1 ? -1 : 0;
    case YearStyle::kBizantino:
      return key >= kSeptember1 ? 1 : 0;
  }
  return 0;
}

}  // namespace

std::int16_t StyledYear(std::int16_t day, std::int16_t month, std::int16_t year, YearStyle style) {
  return static_cast<std::int16_t>(year + YearStep(day, month, style));
}

std::int16_t ModernYear(std::int16_t day, std::int16_t month, std::int16_t styledYear,
                        YearStyle style) {
  return static_cast<std::int16_t>(styledYear - YearStep(day, month, style));
}

}  // namespace chronology

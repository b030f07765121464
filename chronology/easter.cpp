// The two computus rules as integer arithmetic on positive years, so every remainder is the
// usual one. The names are the customary letters of the tabular methods.
#include "chronology/easter.h"

namespace chronology {
namespace {

// 22 March, the earliest Easter, counted so that the month is the count over 31 and the day
// the remainder plus one: 3 x 31 + 21.
constexpr int kEarliestEasterCount = 114;
constexpr int kMonthLength = 31;  // the rules count March and April as 31 days

void SplitMarchDay(int offset, std::int16_t& month, std::int16_t& day) {
  month = static_cast<std::int16_t>(offset / kMonthLength);
  day = static_cast<std::int16_t>(offset % kMonthLength + 1);
}

}  // namespace

void JulianEaster(std::int16_t year, std::int16_t& month, std::int16_t& day) {
  const int a = year % 4;
  const int b = year % 7;
  const int c = year % 19;                     // the year's place in the lunar cycle
  const int d = (19 * c + 15) % 30;            // days from 21 March to the paschal full moon
  const int e = (2 * a + 4 * b - d + 34) % 7;  // days from it to the next Sunday, less one
  SplitMarchDay(d + e + kEarliestEasterCount, month, day);
}

void GregorianEaster(std::int16_t year, std::int16_t& month, std::int16_t& day) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;                 // the lunar correction
  const int h = (19 * a + b - d - g + 15) % 30;  // the epact's place
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;  // days to the Sunday
  const int m = (a + 11 * h + 22 * l) / 451;       // the two exceptions of the epacts
  SplitMarchDay(h + l - 7 * m + kEarliestEasterCount, month, day);
}

}  // namespace chronology

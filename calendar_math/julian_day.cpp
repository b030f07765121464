// Julian day conversions and the weekday of a month's first day, under a reform given as the
// JulianDay of the first Gregorian day. A JulianDay is the midnight that begins a date (n + 0.5);
// years are astronomical and 16-bit. The steps and their names (Y, M, K, G, Z, F, A, B, C, D, E)
// are the usual ones; each intermediate keeps its documented width: 16-bit ones are converted back
// from int deliberately (C++20 conversion wraps modulo 2^16), 32-bit ones from 64-bit sums, so no
// argument leads to overflow or undefined behaviour.
//
// Speed: floor is one truncating conversion wherever its operand cannot be negative (the
// system's range makes it so; the reason is beside each use), with std::floor, which baseline
// x86-64 (no SSE4.1 rounding) expands into a long sequence, kept for negative operands. A
// product of a 16-bit integer and 365.25 is exact in a double, so its floor is an integer
// shift. The digits of DateText are built by hand, two at a time.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "calendar_math/calendar_math.h"
#include "calendar_math/civil_date.h"
#include "calendar_math/shortest_decimal.h"

namespace calendar_math {
namespace {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "JulianDay and the real-valued steps need IEEE double precision");
static_assert(std::numeric_limits<long double>::digits >= std::numeric_limits<double>::digits,
              "K is summed in long double, at least as wide as double");
#if defined(__x86_64__) || defined(__i386__)
static_assert(std::numeric_limits<long double>::digits == 64,
              "on x86 K is summed with the 64-bit significand of the x87 format");
#endif
static_assert(std::numeric_limits<int>::digits >= 31, "16-bit sums are formed in int");
static_assert((-7 >> 2) == -2, "floor division by 4 is an arithmetic shift (C++20)");

// Constants of the conversion steps.
constexpr double kReformKey = 1582.1015;  // the double nearest to 1582.1015
constexpr std::int16_t kReformKeyYear = 1582;
constexpr double kGregorianEpoch = 1867216.25;
constexpr double kDaysPerGregorianCentury = 36524.25;
constexpr double kDaysPerMonthFactor = 30.6001;
constexpr double kYearOffsetDays = 122.1;
constexpr double kDaysPerJulianYear = 365.25;
constexpr std::int32_t kQuarterDaysPerJulianYear = 1461;  // 4 x 365.25
constexpr std::int32_t kYearShift = 4716;
constexpr std::int32_t kDayShift = 1524;

constexpr std::size_t kYearWidth = 5;
constexpr std::size_t kMonthWidth = 2;
constexpr std::size_t kDayWidth = 2;
constexpr std::size_t kDateTextWidth = kYearWidth + kMonthWidth + kDayWidth;

// The 16-bit and 32-bit intermediates, formed from wider sums: C++20 wraps modulo 2^16
// and 2^32 (no undefined behaviour); in the system's range nothing wraps.
std::int16_t To16(std::int32_t v) {
  return static_cast<std::int16_t>(v);
}
std::int32_t To32(std::int64_t v) {
  return static_cast<std::int32_t>(v);
}

// floor(v) for |v| < 2^31. Truncation equals floor for v >= 0.
std::int32_t FloorToInt32(double v) {
  if (v >= 0.0) {
    return static_cast<std::int32_t>(v);
  }
  return static_cast<std::int32_t>(std::floor(v));
}

// floor(365.25 x n) for a 16-bit n: the product 1461n/4 is exact in a double, and its floor is
// the floor division of 1461n by 4 (|1461n| < 2^26).
std::int32_t FloorJulianYearDays(std::int16_t n) {
  return (kQuarterDaysPerJulianYear * n) >> 2;
}

// Step 1 of JulianDayToDate: floor(x) as a 32-bit integer, clamped to the 32-bit range, NaN to 0.
std::int32_t FloorClampedToInt32(double x) {
  constexpr double kLimit = 2147483648.0;  // 2^31
  if (x >= 0.0 && x < kLimit) {
    return static_cast<std::int32_t>(x);  // truncation equals floor: x >= 0
  }
  if (x < 0.0 && x >= -kLimit) {
    return static_cast<std::int32_t>(std::floor(x));
  }
  if (x >= kLimit) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (x < -kLimit) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return 0;  // NaN
}

// A whole-valued double stored into a 32-bit integer: round to nearest, ties to even, whatever
// the floating-point rounding mode. |v| < 2^31.
std::int32_t RoundToInt32(double v) {
  const std::int32_t lower = FloorToInt32(v);
  const double rest = v - static_cast<double>(lower);  // exact, 0 <= rest < 1
  if (rest > 0.5 || (rest == 0.5 && (lower & 1) != 0)) {
    return lower + 1;
  }
  return lower;
}

// Step 2 of DateToJulianDay: K = (year + month / 100) + day / 10000 with a 64-bit significand,
// rounded to a double, against the double nearest to 1582.1015.
bool KeyIsGregorian(std::int16_t day, std::int16_t month, std::int16_t year) {
  // For month and day from 0 to 99, month / 100 + day / 10000 is at most 0.9999, so K lies in
  // [year, year + 1) and, rounding being monotone, only year 1582 needs the sum itself.
  const bool small_fractions =
      static_cast<std::uint16_t>(month) <= 99 && static_cast<std::uint16_t>(day) <= 99;
  if (small_fractions && year != kReformKeyYear) {
    return year > kReformKeyYear;
  }
  const long double with_month =
      static_cast<long double>(year) + static_cast<long double>(month) / 100.0L;
  const long double key = with_month + static_cast<long double>(day) / 10000.0L;
  return static_cast<double>(key) >= kReformKey;
}

// Step 2: the Gregorian correction G of the shifted year Y, the centuries taken by floor
// division: for the positive years of the default reform the same as truncation, and right
// for the proleptic Gregorian years before AD 1 as well.
std::int32_t GregorianCorrection(std::int16_t Y) {
  const std::int16_t A = To16(Y / 100 - (Y % 100 < 0 ? 1 : 0));  // |A| <= 328
  return 2 - A + (A >> 2);                                       // >> 2: floor(A / 4)
}

// Step 3 without G: the date's day count in the Julian calendar, to which G is added; its
// midnight is the count - 0.5.
std::int32_t JulianCount(std::int16_t Y, std::int16_t M, std::int16_t day) {
  // Y + 4716 is a 16-bit sum: 3 to 7716 for the system's years, wrapping above 28051.
  const std::int32_t year_days = FloorJulianYearDays(To16(Y + kYearShift));
  // M + 1 is 4 to 15 for months 1-12, so the product is positive and truncation is its floor.
  const std::int32_t month_days =
      FloorToInt32(kDaysPerMonthFactor * static_cast<double>(M + 1));  // |.| < 2^20
  // Every term is whole and below 2^25, so the sum in int is the sum in doubles.
  return year_days + month_days + day - kDayShift;
}

JulianDay Midnight(std::int32_t count) {
  return static_cast<double>(count) - 0.5;
}

// The two digits of each number 0 to 99, "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// Writes the decimal text of value into field[0, width): the last width characters of blanks
// followed by the sign place (blank or "-") and the digits. Digits go two at a time.
void PutInteger(char* field, std::size_t width, std::int64_t value) {
  std::uint64_t magnitude =
      value < 0 ? 0U - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::size_t i = width;
  while (i >= 2U && magnitude >= 10U) {
    i -= 2U;
    std::memcpy(field + i, kDigitPairs.data() + 2U * (magnitude % 100U), 2);
    magnitude /= 100U;
  }
  if (i > 0U && (magnitude != 0U || i == width)) {  // a last odd digit, or the 0 of zero
    field[--i] = static_cast<char>('0' + magnitude % 10U);
  }
  if (i > 0U) {
    field[--i] = value < 0 ? '-' : ' ';
  }
  std::memset(field, ' ', i);
}

// As PutInteger for a day value that is not a whole number below 2^53 (a jd that is not a
// midnight, or one far outside the range): the shortest digits that read back as the value,
// in plain positional notation, with no zero before the point (0.5 is " .5"). NaN is " nan",
// infinity " inf".
void PutReal(char* field, std::size_t width, double value) {
  std::array<char, 400> text{};  // sign place and up to 327 digits of a fixed-notation double
  text[0] = std::signbit(value) && !std::isnan(value) ? '-' : ' ';
  char* digits = text.data() + 1;
  char* end = digits;
  const double magnitude = std::fabs(value);
  if (std::isnan(value)) {
    std::memcpy(digits, "nan", 3);
    end = digits + 3;
  } else {
    const std::string shortest = std::isinf(magnitude) ? "inf" : ShortestFixed(magnitude);
    std::memcpy(digits, shortest.data(), shortest.size());
    end = digits + shortest.size();
    if (end - digits >= 2 && digits[0] == '0' && digits[1] == '.') {
      std::memmove(digits, digits + 1, static_cast<std::size_t>(end - digits - 1));
      --end;
    }
  }
  const std::size_t length = static_cast<std::size_t>(end - text.data());
  if (length >= width) {
    std::memcpy(field, end - width, width);
  } else {
    std::memset(field, ' ', width - length);
    std::memcpy(field + (width - length), text.data(), length);
  }
}

}  // namespace

JulianDay DateToJulianDay(std::int16_t day, std::int16_t month, std::int16_t year,
                          JulianDay reform) {
  // Step 1: January and February move to the end of the previous year. M = month + 12 is at
  // most 14; Y wraps only for year -32768.
  const bool early = month <= 2;
  const std::int16_t Y = early ? To16(year - 1) : year;
  const std::int16_t M = early ? To16(month + 12) : month;

  // Step 2: the calendar. The default reform goes by the key of the given (not the shifted)
  // date; any other by where the date, read as Gregorian, falls: on or after the reform's day
  // (its midnight + 1 beyond the reform), or before it. For days 1-31 and months 1-12 the two
  // make the same choice for 15 October 1582.
  const std::int32_t julian = JulianCount(Y, M, day);
  if (reform == kDefaultReform) {
    return Midnight(KeyIsGregorian(day, month, year) ? julian + GregorianCorrection(Y) : julian);
  }
  const JulianDay gregorian = Midnight(julian + GregorianCorrection(Y));
  return IsGregorianDay(gregorian, reform) ? gregorian : Midnight(julian);
}

namespace {

// Steps 1 to 9 of JulianDayToDate: the date of day Z, whole, as 16-bit year and month and the
// day as the 64-bit whole count it is before any wrap.
struct DateSteps {
  std::int16_t year;
  std::int16_t month;
  std::int64_t day;
};

// The one rule of IsGregorianDay, on a day number: day Z is Gregorian when its midnight Z - 0.5
// is at or after the reform's day (the day that contains the reform); Z + 0.5 is exact in a
// double.
bool ZIsGregorian(std::int32_t Z, JulianDay reform) {
  return static_cast<double>(Z) + 0.5 > reform;
}

DateSteps DateOfDay(std::int32_t Z, JulianDay reform) {
  // Step 2: the Gregorian correction from the reform's day on. Under the default
  // Z - 1867216.25 > 0 here; a proleptic Gregorian day before 1867216 needs the floor. The
  // quotient's magnitude is below 58800 (alpha is 11 to 26 for the default's range), and alpha
  // wraps to 16 bits above 32767 (Z above 1.2e9).
  std::int32_t A = Z;
  if (ZIsGregorian(Z, reform)) {
    const std::int16_t alpha =
        To16(FloorToInt32((static_cast<double>(Z) - kGregorianEpoch) / kDaysPerGregorianCentury));
    A = To32(static_cast<std::int64_t>(Z) + 1 + alpha - (alpha >> 2));  // >> 2: floor(alpha / 4)
  }

  // Steps 3 to 6. In the range B is 1524 to 2818697, so B - 122.1 > 0 and truncation is the
  // floor; C is 3 to 7716, D 1095 to 2818269, B - D 123 to 488 (1 March to 29 February) and
  // E 4 to 15. Outside the range the negative operands go through std::floor.
  const std::int32_t B = To32(static_cast<std::int64_t>(A) + kDayShift);
  const std::int16_t C =
      To16(FloorToInt32((static_cast<double>(B) - kYearOffsetDays) / kDaysPerJulianYear));
  const std::int32_t D = FloorJulianYearDays(C);
  const std::int64_t B_minus_D = static_cast<std::int64_t>(B) - D;  // |.| < 2^32
  const std::int16_t E =
      To16(FloorToInt32(static_cast<double>(B_minus_D) / kDaysPerMonthFactor));  // |.| < 2^27

  // Steps 7 to 9. floor(30.6001 x E): E >= 4 in the range; |product| < 2^20.
  const std::int64_t day_whole = B_minus_D - FloorToInt32(kDaysPerMonthFactor * E);
  const std::int16_t month = E < 14 ? To16(E - 1) : To16(E - 13);
  const std::int16_t year = month > 2 ? To16(C - kYearShift) : To16(C - (kYearShift - 1));
  return {year, month, day_whole};
}

}  // namespace

DateText JulianDayToDate(JulianDay jd, JulianDay reform) {
  // Step 1: Z is the number of the civil day (0 to 2817152 in the range), F the fraction since
  // midnight (0 for a midnight).
  const double x = jd + 0.5;
  const std::int32_t Z = FloorClampedToInt32(x);
  const double F = x - static_cast<double>(Z);
  const auto [year, month, day_whole] = DateOfDay(Z, reform);

  // Step 10: the three right-aligned pieces.
  std::array<char, kDateTextWidth> text{};
  PutInteger(text.data(), kYearWidth, year);
  PutInteger(text.data() + kYearWidth, kMonthWidth, month);
  char* day_field = text.data() + kYearWidth + kMonthWidth;
  if (F == 0.0) {
    PutInteger(day_field, kDayWidth, day_whole);  // a midnight: the day value is whole
  } else {
    const double day_value = static_cast<double>(day_whole) + F;
    constexpr double kWholeLimit = 9007199254740992.0;  // 2^53: every double above is whole
    const bool small_whole =
        std::fabs(day_value) < kWholeLimit && day_value == std::trunc(day_value);
    if (small_whole) {
      PutInteger(day_field, kDayWidth, static_cast<std::int64_t>(day_value));
    } else {
      PutReal(day_field, kDayWidth, day_value);
    }
  }
  return DateText(text.data(), text.size());
}

bool IsGregorianDay(JulianDay jd, JulianDay reform) {
  return ZIsGregorian(FloorClampedToInt32(jd + 0.5), reform);
}

CivilDate CivilDateOf(JulianDay jd, JulianDay reform) {
  const auto [year, month, day] = DateOfDay(FloorClampedToInt32(jd + 0.5), reform);
  return {static_cast<std::int16_t>(day), month, year};  // the day wraps as the text's field
}

JulianDay JulianDayOf(const CivilDate& date, JulianDay reform) {
  return DateToJulianDay(date.day, date.month, date.year, reform);
}

int WeekdayOf(JulianDay jd) {
  // Day 0 was a Monday, so day n is weekday (n + 1) mod 7, taken as the floor remainder.
  const std::int64_t n = FloorClampedToInt32(jd + 0.5);
  const std::int64_t weekday = (n + 1) % 7;
  return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

std::int16_t FirstWeekday(std::int16_t month, std::int16_t year, JulianDay reform) {
  const JulianDay jd = DateToJulianDay(FirstDayOfMonth(month, year, reform), month, year, reform);
  // n = jd + 1.5 is whole (|jd| < 2^24 for every argument) and at least 1 in the system's range,
  // where its truncating remainder is WeekdayOf's. Below it, n <= 0, the truncating remainder is
  // the floor remainder less 7 (0 stays 0): 0 to -6.
  const int weekday = WeekdayOf(jd);
  if (RoundToInt32(jd + 1.5) > 0 || weekday == 0) {
    return To16(weekday);
  }
  return To16(weekday - 7);
}

}  // namespace calendar_math

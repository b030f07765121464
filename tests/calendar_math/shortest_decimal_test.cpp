// ShortestFixed against std::to_chars in fixed notation, which the program no longer links:
// anchors on both sides of the cases where they could part (powers of two, whole numbers from
// 2^53 on, the smallest and largest doubles), then many random bit patterns and decimals.
#include "calendar_math/shortest_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace calendar_math {
namespace {

std::string LibraryShortest(double magnitude) {
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

TEST(ShortestFixed, WritesWhatTheLibraryWritesAtTheEdges) {
  std::vector<double> values = {0.0,
                                0.1,
                                0.5,
                                0.125,
                                1.005,
                                12.5,
                                100.0,
                                1e22,
                                1e23,
                                9007199254740991.0,
                                9007199254740993.0,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::epsilon()};
  for (int power = std::numeric_limits<double>::min_exponent - 53;
       power < std::numeric_limits<double>::max_exponent; ++power) {
    const double two = std::ldexp(1.0, power);
    values.insert(values.end(), {two, std::nextafter(two, 0.0), std::nextafter(two, 2.0 * two)});
  }
  for (const double value : values) {
    SCOPED_TRACE(LibraryShortest(value));
    EXPECT_EQ(ShortestFixed(value), LibraryShortest(value));
  }
}

TEST(ShortestFixed, WritesWhatTheLibraryWritesForRandomDoubles) {
  std::mt19937_64 random(20261224);
  int differences = 0;
  for (int run = 0; run < 40000; ++run) {
    const std::uint64_t bits = random();
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    value = std::fabs(value);
    if (!std::isfinite(value)) {
      continue;
    }
    // And a short decimal such as a typed number: up to eight digits, up to six after the point.
    const double typed = static_cast<double>(random() % 100000000) / std::pow(10.0, random() % 7);
    for (const double checked : {value, typed}) {
      if (ShortestFixed(checked) != LibraryShortest(checked) && ++differences <= 5) {
        ADD_FAILURE() << LibraryShortest(checked) << " written as " << ShortestFixed(checked);
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace calendar_math

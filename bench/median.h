// The median that the whole-process benchmarks report their times and ratios by, so that a
// slow moment of a shared machine moves the figures less than a mean would.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// The middle value of values, or the mean of the two middle ones; 0 when there are none.
inline double Median(std::vector<double> values) {
  if (values.empty()) {
    return 0.0;
  }
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace bench

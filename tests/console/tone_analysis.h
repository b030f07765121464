// Reads samples back as tones and silences, for the sound tests: a tone is a run of non-zero
// samples, its frequency counted from its sign changes. Lengths are in samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace sound_test {

struct Segment {
  bool tone = false;
  std::size_t length = 0;       // samples
  double frequency = 0.0;       // Hz, tones only
  std::vector<int> amplitudes;  // the distinct absolute values in a tone
};

inline double FrequencyOf(const std::int16_t* samples, std::size_t length, int sampleRate) {
  // Sign changes are half-periods; timing the first to the last averages out the rounding of
  // each edge to a whole sample.
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t changes = 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((samples[i] > 0) != (samples[i - 1] > 0)) {
      if (changes == 0) {
        first = i;
      }
      last = i;
      ++changes;
    }
  }
  if (changes < 2) {
    return 0.0;
  }
  const double halfPeriods = static_cast<double>(changes - 1);
  return halfPeriods * sampleRate / (2.0 * static_cast<double>(last - first));
}

inline std::vector<Segment> Segments(const std::vector<std::int16_t>& samples, int sampleRate) {
  std::vector<Segment> segments;
  std::size_t start = 0;
  while (start < samples.size()) {
    const bool tone = samples[start] != 0;
    std::size_t end = start;
    while (end < samples.size() && (samples[end] != 0) == tone) {
      ++end;
    }
    Segment segment{tone, end - start, 0.0, {}};
    if (tone) {
      segment.frequency = FrequencyOf(&samples[start], end - start, sampleRate);
      for (std::size_t i = start; i < end; ++i) {
        const int amplitude = std::abs(static_cast<int>(samples[i]));
        bool known = false;
        for (int seen : segment.amplitudes) {
          known = known || seen == amplitude;
        }
        if (!known) {
          segment.amplitudes.push_back(amplitude);
        }
      }
    }
    segments.push_back(segment);
    start = end;
  }
  return segments;
}

}  // namespace sound_test

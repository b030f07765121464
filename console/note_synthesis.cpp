// Turns notes into the samples the sound device plays: a square wave like a PC speaker's,
// signed 16-bit mono at a given rate in samples a second, with rests and the silence after
// each note as zeros. A pure function: it touches no device.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/notes.h"

namespace console {

namespace {

// A quarter of full scale: a square wave at full scale is harsh and much louder than the
// rest of the desktop's sounds.
constexpr std::int16_t kToneAmplitude = 8192;

// The sample index at which a time (seconds from the first note) falls. Every boundary is
// rounded from the running time, so the lengths of many notes do not drift apart.
std::size_t SampleAt(double seconds, int sampleRate) {
  // Rounding half away from zero by hand: for a value of 0 or more the conversion truncates,
  // and the program then needs no maths library.
  constexpr double kLastIndex = 9.0e15;  // well inside both a double's whole numbers and size_t
  const double index = seconds * sampleRate;
  if (!(index > 0.0)) {
    return 0;
  }
  if (index >= kLastIndex) {
    return static_cast<std::size_t>(kLastIndex);
  }
  const auto whole = static_cast<std::size_t>(index);
  return index - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

bool Audible(const Note& note) {
  return std::isfinite(note.frequency) && note.frequency > 0.0 && note.soundSeconds > 0.0;
}

// Writes one tone into [first, end): half-periods alternate +amplitude and -amplitude, the
// first one positive, so each note starts at the same phase.
void WriteSquareWave(double frequency, int sampleRate, std::size_t first, std::size_t end,
                     std::vector<std::int16_t>& samples) {
  const double halfPeriodsPerSample = 2.0 * frequency / sampleRate;
  for (std::size_t i = first; i < end; ++i) {
    // Whole half-periods so far; the product is never negative, so truncation is floor. Past
    // 2^53 a double has no odd whole numbers left, and every half-period counts as even.
    constexpr double kLastOddHalfPeriod = 9.0e15;
    const double halfPeriods = static_cast<double>(i - first) * halfPeriodsPerSample;
    const bool positive =
        !(halfPeriods < kLastOddHalfPeriod) || static_cast<std::uint64_t>(halfPeriods) % 2 == 0;
    samples[i] = positive ? kToneAmplitude : static_cast<std::int16_t>(-kToneAmplitude);
  }
}

}  // namespace

bool AnyAudible(const std::vector<Note>& notes) {
  return std::any_of(notes.begin(), notes.end(), Audible);
}

std::vector<std::int16_t> SynthesizeNotes(const std::vector<Note>& notes, int sampleRate) {
  if (sampleRate <= 0) {
    return {};
  }
  // Negative or non-finite durations count as none, so bad notes cannot make the buffer huge.
  const auto duration = [](double seconds) {
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
  };

  double total = 0.0;
  for (const Note& note : notes) {
    total += duration(note.soundSeconds) + duration(note.silenceSeconds);
  }
  std::vector<std::int16_t> samples(SampleAt(total, sampleRate), 0);

  double start = 0.0;  // seconds from the first note to the start of this one
  for (const Note& note : notes) {
    const double soundEnd = start + duration(note.soundSeconds);
    if (Audible(note)) {
      // The end is clamped in case rounding of the running sum lands one past the total.
      const std::size_t end = std::min(SampleAt(soundEnd, sampleRate), samples.size());
      WriteSquareWave(note.frequency, sampleRate, SampleAt(start, sampleRate), end, samples);
    }
    start = soundEnd + duration(note.silenceSeconds);
  }
  return samples;
}

}  // namespace console

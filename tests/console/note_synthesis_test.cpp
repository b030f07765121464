// The square-wave samples of note sequences, read back as tones and silences: frequency,
// lengths in samples against the notes' seconds, a single moderate amplitude, rests as zeros.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "console/notes.h"
#include "tone_analysis.h"

namespace {

using console::Note;
using console::SynthesizeNotes;

// "o0l16c": C of the lowest octave, a sixteenth at 120 quarters a minute, sounding 7/8.
constexpr Note kErrorTone{65.406, 0.109375, 0.015625};

struct ExpectedSegment {
  bool tone;
  double seconds;
  double frequency;  // tones only
};

struct SynthesisCase {
  const char* label;
  std::vector<Note> notes;
  int sampleRate;
  std::vector<ExpectedSegment> segments;
};

TEST(NoteSynthesis, TonesAndSilencesHaveTheNotesFrequenciesAndLengths) {
  const std::vector<SynthesisCase> cases = {
      {"error tone", {kErrorTone}, 48000, {{true, 0.109375, 65.406}, {false, 0.015625, 0}}},
      {"error tone as the editor plays it",
       console::ParseNotes("o0l16c"),
       48000,
       {{true, 0.109375, 65.406}, {false, 0.015625, 0}}},
      {"error tone at 44.1 kHz",
       {kErrorTone},
       44100,
       {{true, 0.109375, 65.406}, {false, 0.015625, 0}}},
      // A4 quarter, a quarter rest, C5 eighth: the rest joins the first note's silence.
      {"two notes around a rest",
       {{440.0, 0.4375, 0.0625}, {0.0, 0.0, 0.5}, {523.251, 0.21875, 0.03125}},
       44100,
       {{true, 0.4375, 440.0},
        {false, 0.0625 + 0.5, 0},
        {true, 0.21875, 523.251},
        {false, 0.03125, 0}}},
      // The same error tone twice: each keeps its own length, with no drift between them.
      {"repeated error tone",
       {kErrorTone, kErrorTone},
       48000,
       {{true, 0.109375, 65.406},
        {false, 0.015625, 0},
        {true, 0.109375, 65.406},
        {false, 0.015625, 0}}},
      {"key pause", {{0.0, 0.0, 0.03125}}, 48000, {{false, 0.03125, 0}}},
  };
  for (const SynthesisCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<std::int16_t> samples = SynthesizeNotes(c.notes, c.sampleRate);
    double totalSeconds = 0.0;
    for (const ExpectedSegment& expected : c.segments) {
      totalSeconds += expected.seconds;
    }
    EXPECT_NEAR(static_cast<double>(samples.size()), totalSeconds * c.sampleRate, 1.0);

    const std::vector<sound_test::Segment> segments = sound_test::Segments(samples, c.sampleRate);
    ASSERT_EQ(segments.size(), c.segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
      SCOPED_TRACE(i);
      const ExpectedSegment& expected = c.segments[i];
      EXPECT_EQ(segments[i].tone, expected.tone);
      EXPECT_NEAR(static_cast<double>(segments[i].length), expected.seconds * c.sampleRate, 1.0);
      if (expected.tone) {
        EXPECT_NEAR(segments[i].frequency, expected.frequency, expected.frequency * 0.002);
        // A square wave: one level each way, loud enough to hear, far from clipping.
        ASSERT_EQ(segments[i].amplitudes.size(), 1u);
        EXPECT_GE(segments[i].amplitudes[0], 4096);
        EXPECT_LE(segments[i].amplitudes[0], 16384);
      }
    }
  }
}

TEST(NoteSynthesis, DegenerateInputGivesSilenceOrNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(SynthesizeNotes({}, 48000).empty());
  EXPECT_TRUE(SynthesizeNotes({kErrorTone}, 0).empty());
  EXPECT_TRUE(SynthesizeNotes({{65.406, -1.0, -1.0}, {65.406, nan, nan}}, 48000).empty());
  // A note with no usable frequency keeps its length as silence.
  const std::vector<std::int16_t> silent =
      SynthesizeNotes({{0.0, 0.1, 0.0}, {nan, 0.1, 0.0}}, 1000);
  EXPECT_EQ(silent, std::vector<std::int16_t>(200, 0));
}

}  // namespace

// Note sequences parsed into tones and silences: tempo 120, 7/8 of each length sounding, the
// octave, length, accidental, dot, rest and note-number commands, and the console handing both
// the sequence and its notes to the device.
#include <gtest/gtest.h>

#include <vector>

#include "console/notes.h"
#include "console_fixture.h"

namespace {

using console::Note;
using console::ParseNotes;

// Lengths are compared in seconds to this tolerance; frequencies get the looser 1e-6 below.
constexpr double kTolerance = 1e-9;
// C of octave 0 in hertz. Expected pitches in other octaves are doublings of it: "o1" is kLowC *
// 2, "o3" is kLowC * 8.
constexpr double kLowC = 65.40639132514966;

// The size check leaves this helper before the loop could index past the shorter list.
void ExpectNotes(const std::vector<Note>& actual, const std::vector<Note>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i].frequency, expected[i].frequency, 1e-6);
    EXPECT_NEAR(actual[i].soundSeconds, expected[i].soundSeconds, kTolerance);
    EXPECT_NEAR(actual[i].silenceSeconds, expected[i].silenceSeconds, kTolerance);
  }
}

TEST(Notes, TheTwoSequencesThePlayUses) {
  const std::vector<Note> tone = ParseNotes("o0l16c");
  ExpectNotes(tone, {{kLowC, 0.109375, 0.015625}});
  EXPECT_NEAR(tone[0].frequency, 65.4, 0.01);
  ExpectNotes(ParseNotes("o0l64n0"), {{0.0, 0.0, 0.03125}});
}

// The dot lengthens by half: "l8c." lasts 0.25 * 1.5 = 0.375 s, 7/8 of it sounding. "ml" sounds
// the full length and "ms" 3/4 of it.
TEST(Notes, CommandsChangePitchAndLength) {
  const struct {
    const char* sequence;
    std::vector<Note> expected;
  } cases[] = {
      {"o2l4a", {{440.0, 0.4375, 0.0625}}},
      {"o3c#", {{kLowC * 8 * 1.0594630943592953, 0.4375, 0.0625}}},
      {"O3D-", {{kLowC * 8 * 1.0594630943592953, 0.4375, 0.0625}}},
      {"o1l8c.", {{kLowC * 2, 0.328125, 0.046875}}},
      {"o0c16", {{kLowC, 0.109375, 0.015625}}},
      {"l2n1n0", {{kLowC, 0.875, 0.125}, {0.0, 0.0, 1.0}}},
      {"t60l4o0c", {{kLowC, 0.875, 0.125}}},
      {"mlo0l4c", {{kLowC, 0.5, 0.0}}},
      {"mso0l4c", {{kLowC, 0.375, 0.125}}},
      {"o0l4p8", {{0.0, 0.0, 0.25}}},
      {"o1<c>>c", {{kLowC, 0.4375, 0.0625}, {kLowC * 4, 0.4375, 0.0625}}},
      {"o0l16 c ; x", {{kLowC, 0.109375, 0.015625}}},
      {"n85l99q", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sequence);
    ExpectNotes(ParseNotes(c.sequence), c.expected);
  }
}

TEST(Notes, TotalSecondsAddsSoundAndSilence) {
  EXPECT_DOUBLE_EQ(console::TotalSeconds({}), 0.0);
  EXPECT_NEAR(console::TotalSeconds(ParseNotes("o0l16co0l64n0")), 0.125 + 0.03125, kTolerance);
}

// Sounds() keeps the order of the calls, while BeepCount() leaves the two note sequences out.
TEST_F(ConsoleTest, PlayNotesHandsTheSequenceAndItsDurationToTheDevice) {
  console::PlayNotes("o0l64n0");
  console::PlayNotes("o0l16c");
  console::Beep();
  ASSERT_EQ(device.Sounds().size(), 3u);
  EXPECT_EQ(device.SoundNames(), (std::vector<std::string>{"o0l64n0", "o0l16c", "beep"}));
  EXPECT_NEAR(device.Sounds()[0].seconds, 0.03125, kTolerance);
  EXPECT_NEAR(device.Sounds()[1].seconds, 0.125, kTolerance);
  EXPECT_EQ(device.BeepCount(), 1);
}

}  // namespace

// Parses note sequences of the PC music language into tones and silences. Durations are in
// seconds at the sequence's tempo (120 quarter notes a minute unless "t" changes it);
// frequencies are in Hz, equal temperament with octave 0 C at 65.41 Hz (A of octave 2 at 440).
#include "console/notes.h"

#include <algorithm>
#include <cmath>

#include "calendar_math/ascii.h"

namespace console {

namespace {

constexpr double kReferenceHz = 440.0;  // A of octave 2
constexpr int kReferenceNote = 33;      // semitones from octave 0 C up to that A
constexpr int kSemitonesPerOctave = 12;
constexpr int kHighestOctave = 6;
constexpr int kHighestNoteNumber = 84;
constexpr int kDefaultOctave = 4;
constexpr int kDefaultLength = 4;
constexpr int kLongestLength = 1;
constexpr int kShortestLength = 64;
constexpr int kDefaultTempo = 120;
constexpr int kSlowestTempo = 32;
constexpr int kFastestTempo = 255;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kQuarterNotesPerWhole = 4.0;
constexpr double kNormalArticulation = 7.0 / 8.0;
constexpr double kLegatoArticulation = 1.0;
constexpr double kStaccatoArticulation = 3.0 / 4.0;
constexpr double kDotFactor = 1.5;

// Semitones of c d e f g a b above the octave's C, indexed from 'a'.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

struct ParserState {
  int octave = kDefaultOctave;
  int length = kDefaultLength;
  int tempo = kDefaultTempo;
  double articulation = kNormalArticulation;
};

// Reads the decimal number at position (held at 9999), advancing past it; returns -1 when none
// stands there.
int ReadNumber(std::string_view sequence, std::size_t& position) {
  constexpr int kHeld = 9999;
  return calendar_math::ReadDigits(sequence, position, kHeld);
}

// Counts the dots at position, advancing past them.
int ReadDots(std::string_view sequence, std::size_t& position) {
  int dots = 0;
  while (position < sequence.size() && sequence[position] == '.') {
    ++dots;
    ++position;
  }
  return dots;
}

double WholeNoteSeconds(const ParserState& state) {
  return kSecondsPerMinute / state.tempo * kQuarterNotesPerWhole;
}

// Products and exact powers of two stand in for pow here and below: the program then needs no
// maths library at all, which keeps its start-up small.
double LengthSeconds(const ParserState& state, int length, int dots) {
  double factor = 1.0;
  for (int dot = 0; dot < dots; ++dot) {
    factor *= kDotFactor;
  }
  return WholeNoteSeconds(state) / length * factor;
}

// 2^(k/12) for the semitones k = 0 to 11 of an equal-tempered octave.
constexpr double kSemitoneRatios[kSemitonesPerOctave] = {
    1.0,
    1.0594630943592953,
    1.122462048309373,
    1.189207115002721,
    1.2599210498948732,
    1.3348398541700344,
    1.4142135623730951,
    1.4983070768766815,
    1.5874010519681994,
    1.681792830507429,
    1.7817974362806785,
    1.8877486253633868,
};

// The frequency of the note that many semitones above octave 0 C.
double SemitoneHz(int semitonesAboveLowC) {
  const int fromReference = semitonesAboveLowC - kReferenceNote;
  int octaves = fromReference / kSemitonesPerOctave;
  int semitone = fromReference % kSemitonesPerOctave;
  if (semitone < 0) {  // the remainder takes the dividend's sign; step down one octave instead
    semitone += kSemitonesPerOctave;
    --octaves;
  }
  double hz = kReferenceHz * kSemitoneRatios[semitone];
  for (; octaves > 0; --octaves) {
    hz *= 2.0;
  }
  for (; octaves < 0; ++octaves) {
    hz /= 2.0;
  }
  return hz;
}

Note Tone(const ParserState& state, double frequency, double seconds) {
  return Note{frequency, seconds * state.articulation, seconds * (1.0 - state.articulation)};
}

Note Rest(double seconds) {
  return Note{0.0, 0.0, seconds};
}

int ClampedLength(int length) {
  return std::clamp(length, kLongestLength, kShortestLength);
}

}  // namespace

std::vector<Note> ParseNotes(std::string_view sequence) {
  std::vector<Note> notes;
  ParserState state;
  std::size_t position = 0;
  while (position < sequence.size()) {
    const char command = calendar_math::AsciiSmall(sequence[position++]);
    if (command >= 'a' && command <= 'g') {
      int semitone = kLetterSemitones[command - 'a'];
      if (position < sequence.size() && (sequence[position] == '#' || sequence[position] == '+')) {
        ++semitone;
        ++position;
      } else if (position < sequence.size() && sequence[position] == '-') {
        --semitone;
        ++position;
      }
      const int ownLength = ReadNumber(sequence, position);
      const int dots = ReadDots(sequence, position);
      const int length = ownLength > 0 ? ClampedLength(ownLength) : state.length;
      notes.push_back(Tone(state, SemitoneHz(state.octave * kSemitonesPerOctave + semitone),
                           LengthSeconds(state, length, dots)));
    } else if (command == 'n') {
      const int number = ReadNumber(sequence, position);
      const int dots = ReadDots(sequence, position);
      if (number == 0) {
        notes.push_back(Rest(LengthSeconds(state, state.length, dots)));
      } else if (number > 0 && number <= kHighestNoteNumber) {
        notes.push_back(
            Tone(state, SemitoneHz(number - 1), LengthSeconds(state, state.length, dots)));
      }
    } else if (command == 'p') {
      const int length = ReadNumber(sequence, position);
      const int dots = ReadDots(sequence, position);
      if (length > 0) {
        notes.push_back(Rest(LengthSeconds(state, ClampedLength(length), dots)));
      }
    } else if (command == 'o') {
      const int octave = ReadNumber(sequence, position);
      if (octave >= 0) {
        state.octave = std::min(octave, kHighestOctave);
      }
    } else if (command == 'l') {
      const int length = ReadNumber(sequence, position);
      if (length > 0) {
        state.length = ClampedLength(length);
      }
    } else if (command == 't') {
      const int tempo = ReadNumber(sequence, position);
      if (tempo > 0) {
        state.tempo = std::clamp(tempo, kSlowestTempo, kFastestTempo);
      }
    } else if (command == '<') {
      state.octave = std::max(state.octave - 1, 0);
    } else if (command == '>') {
      state.octave = std::min(state.octave + 1, kHighestOctave);
    } else if (command == 'm' && position < sequence.size()) {
      // MN normal, ML legato, MS staccato; MF and MB (foreground, background) change nothing.
      const char mode = calendar_math::AsciiSmall(sequence[position]);
      if (mode == 'n' || mode == 'l' || mode == 's' || mode == 'f' || mode == 'b') {
        ++position;
        if (mode == 'n') {
          state.articulation = kNormalArticulation;
        } else if (mode == 'l') {
          state.articulation = kLegatoArticulation;
        } else if (mode == 's') {
          state.articulation = kStaccatoArticulation;
        }
      }
    }
  }
  return notes;
}

double TotalSeconds(const std::vector<Note>& notes) {
  double total = 0.0;
  for (const Note& note : notes) {
    total += note.soundSeconds + note.silenceSeconds;
  }
  return total;
}

}  // namespace console

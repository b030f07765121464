// Note sequences in the PC music-language subset the calendar plays: "o" octave 0-6, "l"
// length 1-64 (1 a whole note), a note letter a-g with an optional "#"/"+" or "-", "n0" a
// rest, "n1"-"n84" a note by number. Tempo 120 quarter notes a minute; each note sounds 7/8
// of its length and is silent for the rest. Frequencies in Hz (octave 0 C is 65.41 Hz).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace console {

struct Note {
  double frequency = 0.0;       // 0 for a rest
  double soundSeconds = 0.0;    // how long the tone sounds (0 for a rest)
  double silenceSeconds = 0.0;  // the silence that follows (the whole length for a rest)
};

// The notes of a sequence, in order; characters it does not know are skipped.
std::vector<Note> ParseNotes(std::string_view sequence);

// The whole duration of notes, in seconds.
double TotalSeconds(const std::vector<Note>& notes);
// Whether any of the notes makes a sound (a rest does not).
bool AnyAudible(const std::vector<Note>& notes);

// Square-wave samples (signed 16-bit, mono) of notes at sampleRate, rests as zeros.
std::vector<std::int16_t> SynthesizeNotes(const std::vector<Note>& notes, int sampleRate);

}  // namespace console

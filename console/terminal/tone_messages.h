// What the program and its tone helper (calendario-tono) say to each other over the socket
// pair between them, one packet each: the program sends tones and stops, the helper answers
// once, kReady, when its device is open. Times are CLOCK_MONOTONIC nanoseconds, which both
// processes read alike.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/notes.h"

namespace console {

// The most notes one tone carries; the rest of a longer sequence stays silent.
inline constexpr std::size_t kMostToneNotes = 16;

// A tone to sound at once, or with noteCount 0 a stop: what sounds and what is queued is
// dropped. askedAt lets the helper drop a tone that reached it too late to belong to its key.
struct ToneMessage {
  std::int64_t askedAt = 0;
  std::uint32_t noteCount = 0;
  Note notes[kMostToneNotes];
};

// The bytes of a message with noteCount notes: the notes after them are not sent.
constexpr std::size_t ToneMessageBytes(std::uint32_t noteCount) {
  return offsetof(ToneMessage, notes) + noteCount * sizeof(Note);
}

// The helper's one answer: the device is open and takes tones. A helper that cannot open it
// ends instead, and the program reads the end of the socket.
inline constexpr char kToneReady = 'R';

}  // namespace console

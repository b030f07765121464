// Plays notes through the speaker as the terminal device does: each StartTone is followed by a
// wait to an absolute deadline at the end of the notes. Arguments: a repeat count, then
// frequency (Hz), sound and silence (seconds) for each note. Prints "bell" on a line for each
// StartTone that left the tone to the bell, and nothing else; the exit status is 0, 2 for bad
// arguments, or 3 when a StartTone call took longer than the notes last. Built beside the
// program, where the speaker looks for the tone helper. Its standard input is a pipe that
// nothing writes to, as a terminal without keys.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "console/notes.h"
#include "console/terminal/speaker.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kTooSlow = 3;
// What scheduling may add to a StartTone that waits as long as its notes last.
constexpr double kSlackSeconds = 0.02;

timespec Add(timespec t, double seconds) {
  constexpr long kNanosecondsPerSecond = 1000000000;
  t.tv_nsec += static_cast<long>(seconds * 1e9);
  t.tv_sec += t.tv_nsec / kNanosecondsPerSecond;
  t.tv_nsec %= kNanosecondsPerSecond;
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (argc - 2) % 3 != 0) {
    return kBadArguments;
  }
  const int repeats = std::atoi(argv[1]);
  std::vector<console::Note> notes;
  double total = 0.0;
  for (int i = 2; i + 2 < argc; i += 3) {
    notes.push_back({std::atof(argv[i]), std::atof(argv[i + 1]), std::atof(argv[i + 2])});
    total += notes.back().soundSeconds + notes.back().silenceSeconds;
  }

  int keys[2];
  if (pipe(keys) != 0 || dup2(keys[0], STDIN_FILENO) < 0) {
    return kBadArguments;
  }
  int status = 0;
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!console::StartTone(notes)) {
      std::puts("bell");
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() > total + kSlackSeconds) {
      status = kTooSlow;
    }
    deadline = Add(deadline, total);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
  }
  return status;
}

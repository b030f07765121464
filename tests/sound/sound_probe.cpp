// Plays notes through the speaker as the terminal device does: each StartTone is followed by a
// wait to an absolute deadline at the end of the notes. Arguments: a repeat count, then
// frequency (Hz), sound and silence (seconds) for each note. Prints nothing; the exit status
// is 0, 2 for bad arguments, or 3 when a StartTone call took longer than the notes last. With
// CALENDARIO_PROBE_FAREWELL set to a path, a static destructor creates that file, so a test can
// tell whether the destructors ran at exit.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "console/notes.h"
#include "console/terminal/speaker.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kTooSlow = 3;

timespec Add(timespec t, double seconds) {
  constexpr long kNanosecondsPerSecond = 1000000000;
  t.tv_nsec += static_cast<long>(seconds * 1e9);
  t.tv_sec += t.tv_nsec / kNanosecondsPerSecond;
  t.tv_nsec %= kNanosecondsPerSecond;
  return t;
}

// Made before the first tone, so that its destructor comes after whatever the speaker does at
// exit.
struct Farewell {
  ~Farewell() {
    if (const char* path = std::getenv("CALENDARIO_PROBE_FAREWELL"); path != nullptr) {
      close(open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    }
  }
};
const Farewell farewell;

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

  int status = 0;
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    console::StartTone(notes);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() > total) {
      status = kTooSlow;
    }
    deadline = Add(deadline, total);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
  }
  return status;
}

// Timing notes in the device's wait: the deadline of the whole sequence, cut short by a key, and
// by the Esc delay of bytes that came in meanwhile, which is decided when it ends, not at the
// notes' end.
#include "console/terminal/note_timing.h"

#include <ctime>

#include "console/terminal/speaker.h"
#include "console/terminal/terminal_description.h"
#include "console/terminal/terminal_output.h"

namespace console {

namespace {

constexpr long kNanosecondsPerSecond = 1000000000L;

// The monotonic clock's time seconds from now.
timespec Deadline(double seconds) {
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  const auto whole = static_cast<long>(seconds);
  deadline.tv_sec += whole;
  deadline.tv_nsec += static_cast<long>((seconds - static_cast<double>(whole)) *
                                        static_cast<double>(kNanosecondsPerSecond));
  if (deadline.tv_nsec >= kNanosecondsPerSecond) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= kNanosecondsPerSecond;
  }
  return deadline;
}

// The time left until deadline; a negative tv_sec once it has passed.
timespec Remaining(const timespec& deadline) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  timespec left{deadline.tv_sec - now.tv_sec, deadline.tv_nsec - now.tv_nsec};
  if (left.tv_nsec < 0) {
    left.tv_sec -= 1;
    left.tv_nsec += kNanosecondsPerSecond;
  }
  return left;
}

}  // namespace

void PlayNotesUntilAKey(const std::vector<Note>& notes, TerminalInput& input,
                        TerminalWaiter& waiter, const std::function<void()>& present) {
  if (input.KeysQueued()) {
    return;  // cut short before they begin
  }
  if (AnyAudible(notes)) {
    if (input.KeyWaiting()) {
      return;  // nothing sounds
    }
    present();  // a tone comes with the screen that called for it
  }
  // A rest shows nothing new, and needs no look at the input of its own: bytes waiting already
  // end the wait below at once.
  const timespec deadline = Deadline(TotalSeconds(notes));
  if (!StartTone(notes)) {
    WriteToTerminal(CapabilityBytes("bel"));  // no device plays the tone
  }
  for (;;) {
    timespec left = Remaining(deadline);
    if (left.tv_sec < 0) {
      return;
    }
    const bool escapePending = input.Incomplete();
    if (escapePending) {
      const timespec escapeLeft = FromMilliseconds(input.EscapeDelayLeft());
      if (escapeLeft.tv_sec < left.tv_sec ||
          (escapeLeft.tv_sec == left.tv_sec && escapeLeft.tv_nsec < left.tv_nsec)) {
        left = escapeLeft;
      }
    }
    const int ready = waiter.Wait(&left);
    if (ready == 0 && !escapePending) {
      return;  // played to the end
    }
    // Bytes came in, or an Esc's delay ended; the bytes may be only part of a key, or no key
    // at all (an idle ping). A window change or a stray signal lets the notes go on.
    if ((ready > 0 || escapePending) && input.KeyWaiting()) {
      StopTone();
      return;
    }
  }
}

}  // namespace console

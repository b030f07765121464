// The terminal device: reading and decoding keys, the wait in ppoll, sounds and the date. Bytes
// are read from standard input only when every key decoded before has been taken, a few at a
// time, so that the keys waiting inside the program stay few whatever is pasted. The window's
// size comes from the terminal itself, and only where it says 0 from LINES and COLUMNS or the
// description.
// The screen is presented once per wait for a key, and not at all while keys are waiting.
#include "console/terminal/terminal_device.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <utility>

#include "console/console.h"
#include "console/keys.h"
#include "console/terminal/speaker.h"
#include "console/terminal/terminal_output.h"

namespace console {

namespace {

constexpr long kNanosecondsPerSecond = 1000000000L;
constexpr long kNanosecondsPerMillisecond = 1000000L;
constexpr long kMillisecondsPerSecond = 1000L;
// Bytes taken per read: a few keys' worth, which bounds the keys waiting in the program.
constexpr std::size_t kReadBytes = 64;
constexpr short kGone = POLLHUP | POLLERR | POLLNVAL;

// The locale's character for a byte, in a locale that is not UTF-8; -1 for none.
int LocaleCharacter(unsigned char byte) {
  const wint_t character = btowc(byte);
  return character == WEOF ? -1 : static_cast<int>(character);
}

long Milliseconds(const timespec& time) {
  return time.tv_sec * kMillisecondsPerSecond + time.tv_nsec / kNanosecondsPerMillisecond;
}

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

timespec FromMilliseconds(int milliseconds) {
  return {milliseconds / kMillisecondsPerSecond,
          (milliseconds % kMillisecondsPerSecond) * kNanosecondsPerMillisecond};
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

constexpr int kUsualRows = 24;
constexpr int kUsualColumns = 80;
// The largest side a window is taken to have: what a window size can say.
constexpr long kLargestSide = 65535;

// One side of the window: measured by the terminal, else the environment's variable, else the
// description's number, else usual; never more than kLargestSide.
int WindowSide(int measured, const char* variable, const char* capability, int usual) {
  long side = measured;
  if (side <= 0) {
    const char* value = std::getenv(variable);
    char* end = nullptr;
    side = value != nullptr ? std::strtol(value, &end, 10) : 0;
    if (value == nullptr || end == value || *end != '\0') {
      side = 0;
    }
  }
  if (side <= 0) {
    side = CapabilityNumber(capability);
  }
  if (side <= 0) {
    side = usual;
  }
  return static_cast<int>(std::min(side, kLargestSide));
}

}  // namespace

TerminalDevice::TerminalDevice(bool utf8, const TerminalSignals& signals, TerminalModes& modes,
                               Notices notices)
    : signals_(signals),
      modes_(modes),
      presenter_(utf8, std::move(notices)),
      idleMarks_(std::getenv(kIdleMarkVariable) != nullptr),
      decoder_(CapabilityBytes, utf8 ? std::function<int(unsigned char)>() : LocaleCharacter,
               idleMarks_ ? kIdlePing : ""),
      escapeDelay_(EscapeDelayMilliseconds(std::getenv("ESCDELAY"))) {
  FollowWindowSize();
}

// One read of what waits on standard input, decoded; false when nothing waited. End of file and
// every read error but EAGAIN and EINTR mean the terminal is gone: the program ends at once, as
// by SIGHUP, whatever keys it still holds. Right after a wait that found bytes (and no hang-up)
// the read goes ahead without another look.
bool TerminalDevice::ReadInput() {
  if (look_ == Look::kBytes) {
    look_ = Look::kThere;  // the wait's look, a moment ago
  } else if (!LookAtInput()) {
    return false;
  }
  char buffer[kReadBytes];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
    return false;
  }
  if (n <= 0) {
    throw ProgramEnd{SIGHUP};
  }
  // An Esc whose delay passed before these bytes came is a key of its own, not their start.
  ExpireAfterDelay();
  leftBehind_ = static_cast<std::size_t>(n) == sizeof buffer;
  clock_gettime(CLOCK_MONOTONIC, &lastInput_);
  Queue(decoder_.Decode(std::string_view(buffer, static_cast<std::size_t>(n))));
  return true;
}

// A look at standard input without waiting: true when bytes wait to be read. Records what it
// found (look_); a hang-up with nothing left to read ends the program.
bool TerminalDevice::LookAtInput() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&input, 1, 0);
  if (ready == 0) {
    look_ = Look::kEmpty;
    leftBehind_ = false;
  } else {
    look_ = ready > 0 && (input.revents & kGone) == 0 ? Look::kThere : Look::kNone;
  }
  if (ready <= 0) {
    return false;
  }
  if ((input.revents & POLLIN) == 0) {
    if ((input.revents & kGone) != 0) {
      throw ProgramEnd{SIGHUP};
    }
    return false;
  }
  return true;
}

// Takes keys in from the terminal until one is decoded or nothing more waits; an Esc (or a
// sequence cut short) whose delay has passed is decided here. A flood of bytes that give no key
// is read a few times only, so that the wait (and its signals) comes between.
void TerminalDevice::Drain() {
  constexpr int kReadsPerDrain = 16;
  for (int reads = 0; keys_.empty() && reads < kReadsPerDrain; ++reads) {
    if (ReadInput()) {
      continue;
    }
    ExpireAfterDelay();
    return;
  }
}

// Decides what waits in the decoder once the Esc delay has passed, unless the last read left
// bytes behind (it filled the buffer): those were there before the delay began.
void TerminalDevice::ExpireAfterDelay() {
  if (decoder_.Incomplete() && !leftBehind_ && EscapeDelayLeft() == 0) {
    Queue(decoder_.Expire());
  }
}

// Queues decoded keys; while the window is too small they are dropped, but for Esc, which ends
// the program.
void TerminalDevice::Queue(const std::vector<std::string>& keys) {
  if (presenter_.LargeEnough()) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
  } else if (std::find(keys.begin(), keys.end(), CharacterKey(kEsc)) != keys.end()) {
    throw ProgramEnd{};
  }
}

// A terminal that has hung up ends the program before another key is worked through.
void TerminalDevice::ThrowIfHungUp() {
  if (look_ == Look::kEmpty || look_ == Look::kThere) {
    look_ = Look::kNone;  // the look that read these keys, a moment ago, counts once
    return;
  }
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) > 0 && (input.revents & kGone) != 0) {
    throw ProgramEnd{SIGHUP};
  }
}

// Milliseconds until the bytes waiting in the decoder are decided by the Esc delay.
int TerminalDevice::EscapeDelayLeft() const {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long waited = Milliseconds(now) - Milliseconds(lastInput_);
  return static_cast<int>(std::max(0L, escapeDelay_ - waited));
}

std::string TerminalDevice::PollKey() {
  TerminalSignals::ThrowIfTerminating();  // before the next key, however many are queued
  if (keys_.empty()) {
    if (look_ == Look::kEmpty && !decoder_.Incomplete()) {
      return "";  // the wait a moment ago found nothing: no look again
    }
    Drain();
  } else {
    ThrowIfHungUp();
  }
  if (keys_.empty()) {
    return "";
  }
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  look_ = Look::kNone;
  return key;
}

bool TerminalDevice::KeyWaiting() {
  if (keys_.empty()) {
    Drain();
  }
  return !keys_.empty();
}

void TerminalDevice::WaitForKey() {
  for (;;) {
    // Nothing waited a moment ago (PollKey's look): a byte come since ends the wait at once.
    if (look_ != Look::kEmpty || decoder_.Incomplete()) {
      Drain();
    }
    if (!keys_.empty()) {
      return;  // not presented: only the state after the keys waiting has to reach the terminal
    }
    Present();
    // A pending Esc waits only for its delay, and the device is not idle while it does. A
    // blocked signal would end the wait at once: only a wait that can really block is idle.
    const bool escapePending = decoder_.Incomplete();
    if (idleMarks_ && !escapePending && !signals_.WakeUpPending()) {
      WriteIdleMark();
    }
    const timespec delay = FromMilliseconds(escapePending ? EscapeDelayLeft() : 0);
    Wait(escapePending ? &delay : nullptr);
  }
}

int TerminalDevice::Wait(const timespec* timeout) {
  look_ = Look::kNone;  // time passes: what the last look found no longer holds
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = signals_.Wait(input, timeout);
  FollowWakeUps();
  if (ready > 0 && (input.revents & kGone) != 0) {
    throw ProgramEnd{SIGHUP};  // the terminal is gone
  }
  // Nothing came before the time was up: what PollKey would look for is not there. Bytes that
  // came are read next without another look.
  if (ready == 0) {
    look_ = Look::kEmpty;
  } else if (ready > 0 && (input.revents & POLLIN) != 0) {
    look_ = Look::kBytes;
  }
  return ready;
}

// A window change or a continue after a stop, seen by the wait.
void TerminalDevice::FollowWakeUps() {
  if (const Continued continued = TerminalSignals::TakeContinued(); continued != Continued::kNo) {
    Resume(continued == Continued::kAfterOwnStop);
  }
  if (TerminalSignals::TakeWindowChange()) {
    FollowWindowSize();
  }
}

// The window's size, each side as the terminal gives it, else from LINES and COLUMNS, else from
// the description, else 80x24; at most kLargestSide.
void TerminalDevice::FollowWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) {
    size = winsize{};
  }
  presenter_.Resized(WindowSide(size.ws_row, "LINES", "lines", kUsualRows),
                     WindowSide(size.ws_col, "COLUMNS", "cols", kUsualColumns));
}

// After a stop the shell may have had the terminal: the next frame is painted whole, the
// cursor's visibility with it. Only after the program's own stop, which gave the terminal back,
// does everything a start sends go out again: sent to a terminal still in the program's modes,
// a second smcup would save the alternate screen's cursor in place of the shell's.
void TerminalDevice::Resume(bool modesLeft) {
  if (modesLeft) {
    modes_.Enter();
  }
  FollowWindowSize();
}

// The notes are timed against their deadline as a whole, but a key typed meanwhile ends them:
// the tone stops and the key is handled at once, so that keys typed faster than the notes last
// never queue up behind them.
void TerminalDevice::PlayNotes(const std::vector<Note>& notes) {
  if (!keys_.empty()) {
    return;  // cut short before they begin
  }
  if (AnyAudible(notes)) {
    if (KeyWaiting()) {
      return;  // nothing sounds
    }
    Present();  // a tone comes with the screen that called for it
  }
  // A rest shows nothing new, and needs no look at the input of its own: bytes waiting already
  // end the wait below at once.
  const timespec deadline = Deadline(TotalSeconds(notes));
  if (!StartTone(notes)) {
    Beep();  // no device plays the tone
  }
  for (;;) {
    timespec left = Remaining(deadline);
    if (left.tv_sec < 0) {
      return;
    }
    // An Esc that came in during the notes is decided when its delay ends, not at their end.
    const bool escapePending = decoder_.Incomplete();
    if (escapePending) {
      const timespec escapeLeft = FromMilliseconds(EscapeDelayLeft());
      if (escapeLeft.tv_sec < left.tv_sec ||
          (escapeLeft.tv_sec == left.tv_sec && escapeLeft.tv_nsec < left.tv_nsec)) {
        left = escapeLeft;
      }
    }
    const int ready = Wait(&left);
    if (ready == 0 && !escapePending) {
      return;  // played to the end
    }
    // Bytes came in, or an Esc's delay ended; the bytes may be only part of a key, or no key
    // at all (an idle ping). A window change or a stray signal lets the notes go on.
    if ((ready > 0 || escapePending) && KeyWaiting()) {
      StopTone();
      return;
    }
  }
}

void TerminalDevice::Beep() {
  // The bell goes out at once; what the screen shows reaches it at the next wait, a moment later.
  WriteToTerminal(CapabilityBytes("bel"));
}

std::string TerminalDevice::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[sizeof "mm-dd-yyyy" + 8];  // room for a year beyond four digits
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

void TerminalDevice::PresentAtExit() {
  Present();
  presenter_.Restore();
}

void TerminalDevice::Present() {
  presenter_.Present(Model());
  ForgetScreenChanges();
}

void TerminalDevice::WriteIdleMark() const {
  WriteToTerminal(kIdleMarkPrefix + std::to_string(decoder_.Pings()) + kIdleMarkEnd);
}

}  // namespace console

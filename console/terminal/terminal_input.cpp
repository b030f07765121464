// Reading and decoding keys from standard input. End of file and every read error but EAGAIN
// and EINTR mean the terminal is gone: the program ends at once, as by SIGHUP, whatever keys it
// still holds. A flood of bytes that give no key is read a few times only, so that the wait
// (and its signals) comes between.
#include "console/terminal/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <string_view>
#include <utility>

#include "console/device.h"
#include "console/keys.h"
#include "console/terminal/terminal_description.h"
#include "console/terminal/terminal_idle_mark.h"

namespace console {

namespace {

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

}  // namespace

TerminalInput::TerminalInput(bool utf8, bool pings)
    : decoder_(CapabilityBytes, utf8 ? std::function<int(unsigned char)>() : LocaleCharacter,
               pings ? kIdlePing : ""),
      escapeDelay_(EscapeDelayMilliseconds(std::getenv("ESCDELAY"))) {}

// One read of what waits, decoded; false when nothing waited. Right after a wait that found
// bytes (and no hang-up) the read goes ahead without another look.
bool TerminalInput::ReadInput() {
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
// found; a hang-up with nothing left to read ends the program.
bool TerminalInput::LookAtInput() {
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

void TerminalInput::Drain() {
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
void TerminalInput::ExpireAfterDelay() {
  if (decoder_.Incomplete() && !leftBehind_ && EscapeDelayLeft() == 0) {
    Queue(decoder_.Expire());
  }
}

void TerminalInput::Queue(const std::vector<std::string>& keys) {
  if (keepKeys_) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
  } else if (std::find(keys.begin(), keys.end(), CharacterKey(kEsc)) != keys.end()) {
    throw ProgramEnd{};
  }
}

// A terminal that has hung up ends the program before another key is worked through.
void TerminalInput::ThrowIfHungUp() {
  if (look_ == Look::kEmpty || look_ == Look::kThere) {
    look_ = Look::kNone;  // the look that read these keys, a moment ago, counts once
    return;
  }
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) > 0 && (input.revents & kGone) != 0) {
    throw ProgramEnd{SIGHUP};
  }
}

int TerminalInput::EscapeDelayLeft() const {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long waited = Milliseconds(now) - Milliseconds(lastInput_);
  return static_cast<int>(std::max(0L, escapeDelay_ - waited));
}

std::string TerminalInput::Take() {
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

bool TerminalInput::KeyWaiting() {
  if (keys_.empty()) {
    Drain();
  }
  return !keys_.empty();
}

void TerminalInput::Found(int ready, short revents) {
  if (ready > 0 && (revents & kGone) != 0) {
    throw ProgramEnd{SIGHUP};  // the terminal is gone
  }
  // Nothing came before the time was up: what a poll for a key would look for is not there.
  // Bytes that came are read next without another look.
  if (ready == 0) {
    look_ = Look::kEmpty;
  } else if (ready > 0 && (revents & POLLIN) != 0) {
    look_ = Look::kBytes;
  }
}

}  // namespace console

// The terminal device: reading and decoding keys, the wait in ppoll, sounds and the date. Bytes
// are read from standard input only when every key decoded before has been taken, a few at a
// time, so that the keys waiting inside the program stay few whatever is pasted. ncurses never
// reads the keyboard: it only draws, and the device follows the window's size for it.
#include "console/terminal/terminal_device.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <cwchar>

#include "console/console.h"
#include "console/terminal/speaker.h"

namespace console {

namespace {

constexpr long kNanosecondsPerSecond = 1000000000L;
constexpr long kNanosecondsPerMillisecond = 1000000L;
constexpr long kMillisecondsPerSecond = 1000L;
// Bytes taken per read: a few keys' worth, which bounds the keys waiting in the program.
constexpr std::size_t kReadBytes = 64;
constexpr short kGone = POLLHUP | POLLERR | POLLNVAL;

// This terminal's sequence for a key capability, or "".
std::string KeyString(const char* name) {
  const char* sequence = tigetstr(name);
  if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) {
    return "";
  }
  return sequence;
}

// The locale's character for a byte, in a locale that is not UTF-8; -1 for none.
int LocaleCharacter(unsigned char byte) {
  const wint_t character = btowc(byte);
  return character == WEOF ? -1 : static_cast<int>(character);
}

long Milliseconds(const timespec& time) {
  return time.tv_sec * kMillisecondsPerSecond + time.tv_nsec / kNanosecondsPerMillisecond;
}

void WriteAll(const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return;
    }
    written += static_cast<std::size_t>(n);
  }
}

}  // namespace

TerminalDevice::TerminalDevice(bool utf8, const TerminalSignals& signals)
    : signals_(signals),
      presenter_(utf8),
      idleMarks_(std::getenv(kIdleMarkVariable) != nullptr),
      decoder_(KeyString, utf8 ? std::function<int(unsigned char)>() : LocaleCharacter,
               idleMarks_ ? kIdlePing : ""),
      escapeDelay_(EscapeDelayMilliseconds(std::getenv("ESCDELAY"))) {
  // The keypad's transmit mode, so that the keys send what the description says they do.
  keypad(stdscr, TRUE);
  // ncurses must not look at the keyboard either: a refresh is drawn whole even while keys wait.
  typeahead(-1);
}

// One read of what waits on standard input, decoded; false when nothing waited. End of file and
// every read error but EAGAIN and EINTR mean the terminal is gone: the program ends at once, as
// by SIGHUP, whatever keys it still holds.
bool TerminalDevice::ReadInput() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) <= 0) {
    return false;
  }
  if ((input.revents & POLLIN) == 0) {
    if ((input.revents & kGone) != 0) {
      throw TerminatingSignal{SIGHUP};
    }
    return false;
  }
  char buffer[kReadBytes];
  const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
    return false;
  }
  if (n <= 0) {
    throw TerminatingSignal{SIGHUP};
  }
  clock_gettime(CLOCK_MONOTONIC, &lastInput_);
  Queue(decoder_.Decode(std::string_view(buffer, static_cast<std::size_t>(n))));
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
    if (decoder_.Incomplete() && EscapeDelayLeft() == 0) {
      Queue(decoder_.Expire());
    }
    return;
  }
}

// Queues decoded keys; while the window is too small they are dropped.
void TerminalDevice::Queue(const std::vector<std::string>& keys) {
  if (presenter_.LargeEnough()) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
  }
}

// A terminal that has hung up ends the program before another key is worked through.
void TerminalDevice::ThrowIfHungUp() const {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) > 0 && (input.revents & kGone) != 0) {
    throw TerminatingSignal{SIGHUP};
  }
}

// Milliseconds until the bytes waiting in the decoder are decided by the Esc delay.
int TerminalDevice::EscapeDelayLeft() const {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long waited = Milliseconds(now) - Milliseconds(lastInput_);
  return static_cast<int>(std::max(0L, escapeDelay_ - waited));
}

// After a signal woke the wait: a new window size goes to ncurses and the presenter.
void TerminalDevice::FollowWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return;
  }
  if (size.ws_row != LINES || size.ws_col != COLS) {
    resizeterm(size.ws_row, size.ws_col);
    presenter_.Resized();
  }
}

std::string TerminalDevice::PollKey() {
  if (keys_.empty()) {
    Drain();
  } else {
    ThrowIfHungUp();
  }
  if (keys_.empty()) {
    return "";
  }
  std::string key = std::move(keys_.front());
  keys_.pop_front();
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
    Drain();
    if (!keys_.empty()) {
      return;
    }
    presenter_.Present(Model());
    // A pending Esc waits only for its delay, and the device is not idle while it does. A
    // blocked signal would end the wait at once: only a wait that can really block is idle.
    const bool escapePending = decoder_.Incomplete();
    if (idleMarks_ && !escapePending && !signals_.WakeUpPending()) {
      WriteIdleMark();
    }
    const int left = escapePending ? EscapeDelayLeft() : 0;
    const timespec delay{left / kMillisecondsPerSecond,
                         (left % kMillisecondsPerSecond) * kNanosecondsPerMillisecond};
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = ppoll(&input, 1, escapePending ? &delay : nullptr, &signals_.WaitMask());
    if (ready < 0) {
      if (const int number = TerminalSignals::Termination(); number != 0) {
        throw TerminatingSignal{number};
      }
      FollowWindowSize();  // a window change, or a stray signal
      continue;
    }
    if ((input.revents & kGone) != 0) {
      throw TerminatingSignal{SIGHUP};  // the terminal is gone
    }
  }
}

void TerminalDevice::PlayNotes(const std::string& /*sequence*/, const std::vector<Note>& notes) {
  presenter_.Present(Model());
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  const double seconds = TotalSeconds(notes);
  const auto whole = static_cast<long>(seconds);
  deadline.tv_sec += whole;
  deadline.tv_nsec += static_cast<long>((seconds - static_cast<double>(whole)) *
                                        static_cast<double>(kNanosecondsPerSecond));
  if (deadline.tv_nsec >= kNanosecondsPerSecond) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= kNanosecondsPerSecond;
  }
  StartTone(notes);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}

void TerminalDevice::Beep() {
  presenter_.Present(Model());
  beep();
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
  presenter_.Present(Model());
}

void TerminalDevice::WriteIdleMark() const {
  WriteAll(kIdleMarkPrefix + std::to_string(decoder_.Pings()) + kIdleMarkEnd);
}

}  // namespace console

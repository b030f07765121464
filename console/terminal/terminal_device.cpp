// The terminal device: reading and decoding keys, the wait in ppoll, sounds and the date. Keys
// are decoded as they are read, into a queue that PollKey empties one key at a time. The screen
// is presented once per wait for a key, and not at all while keys are waiting.
#include "console/terminal/terminal_device.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <cwchar>

#include "console/console.h"
#include "console/terminal/speaker.h"

namespace console {

namespace {

constexpr int kIdlePingCode = 0x3000;  // above the key table's private codes
constexpr long kNanosecondsPerSecond = 1000000000L;

// The code this terminal's description gives an extended key capability, or 0.
int CapabilityCode(const char* name) {
  const char* sequence = tigetstr(name);
  if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) {
    return 0;
  }
  return std::max(0, key_defined(sequence));
}

// The 1x1 pad keys are read from: keypad mode on (which also makes ncurses load the terminal's
// key sequences, so do it before asking about them), never waiting.
WINDOW* KeyPad() {
  WINDOW* pad = newpad(1, 1);
  keypad(pad, TRUE);
  nodelay(pad, TRUE);
  return pad;
}

bool Audible(const std::vector<Note>& notes) {
  return std::any_of(notes.begin(), notes.end(), [](const Note& note) {
    return note.frequency > 0.0 && note.soundSeconds > 0.0;
  });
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
    : utf8_(utf8),
      signals_(signals),
      presenter_(utf8),
      pad_(KeyPad()),
      decoder_(CapabilityCode),
      idleMarks_(std::getenv(kIdleMarkVariable) != nullptr) {
  for (const SequenceBinding& binding : decoder_.SequenceBindings()) {
    if (key_defined(binding.sequence.c_str()) == 0) {
      define_key(binding.sequence.c_str(), binding.code);
    }
  }
  if (idleMarks_) {
    define_key(kIdlePing, kIdlePingCode);
  }
}

TerminalDevice::~TerminalDevice() {
  delwin(pad_);
}

// One read, never waiting. Resizes and idle pings are dealt with here, so that nothing else
// sees them, not even the look past an Esc.
KeyRead TerminalDevice::Read() {
  for (;;) {
    KeyRead read;
    if (utf8_) {
      wint_t character = 0;
      const int result = wget_wch(pad_, &character);
      if (result == ERR) {
        return read;
      }
      read.kind = result == KEY_CODE_YES ? KeyRead::Kind::kKeyCode : KeyRead::Kind::kCharacter;
      read.value = static_cast<int>(character);
    } else {
      // Wide reads in a locale that is not UTF-8 stop returning keys after the first byte
      // above 127, so read bytes and let the locale say which character each one is.
      const int result = wgetch(pad_);
      if (result == ERR) {
        return read;
      }
      if (result >= KEY_MIN) {
        read = {KeyRead::Kind::kKeyCode, result};
      } else {
        const wint_t character = btowc(result);
        read = {KeyRead::Kind::kCharacter, character == WEOF ? -1 : static_cast<int>(character)};
      }
    }
    if (read.kind == KeyRead::Kind::kKeyCode && read.value == KEY_RESIZE) {
      presenter_.Resized();
      continue;
    }
    if (read.kind == KeyRead::Kind::kKeyCode && read.value == kIdlePingCode && idleMarks_) {
      ++pings_;
      continue;
    }
    return read;
  }
}

// Takes in every key waiting; while the window is too small they are dropped.
void TerminalDevice::Drain() {
  for (KeyRead read = Read(); read.kind != KeyRead::Kind::kNothing; read = Read()) {
    std::vector<std::string> keys = decoder_.Decode(read, [this] { return Read(); });
    if (presenter_.LargeEnough()) {
      keys_.insert(keys_.end(), keys.begin(), keys.end());
    }
  }
}

std::string TerminalDevice::PollKey() {
  if (keys_.empty()) {
    Drain();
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
      return;  // not presented: only the state after the keys waiting has to reach the terminal
    }
    Present();
    // A blocked signal would end the wait at once: only a wait that can really block is idle.
    if (idleMarks_ && !signals_.WakeUpPending()) {
      WriteIdleMark();
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = ppoll(&input, 1, nullptr, &signals_.WaitMask());
    if (ready < 0) {
      if (const int number = TerminalSignals::Termination(); number != 0) {
        throw TerminatingSignal{number};
      }
      continue;  // a window change (its KEY_RESIZE comes with the next read) or a stray signal
    }
    if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      throw TerminatingSignal{SIGHUP};  // the terminal is gone
    }
  }
}

// The notes are timed against their deadline as a whole, but a key typed meanwhile ends them:
// the tone stops and the key is handled at once, so that keys typed faster than the notes last
// never queue up behind them.
void TerminalDevice::PlayNotes(const std::string& /*sequence*/, const std::vector<Note>& notes) {
  if (KeyWaiting()) {
    return;  // cut short before they begin: nothing sounds
  }
  if (Audible(notes)) {
    Present();  // a tone comes with the screen that called for it (a rest shows nothing new)
  }
  const timespec deadline = Deadline(TotalSeconds(notes));
  StartTone(notes);
  for (;;) {
    const timespec left = Remaining(deadline);
    if (left.tv_sec < 0) {
      return;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = ppoll(&input, 1, &left, &signals_.WaitMask());
    if (ready == 0) {
      return;  // played to the end
    }
    if (ready < 0) {
      if (const int number = TerminalSignals::Termination(); number != 0) {
        throw TerminatingSignal{number};
      }
      continue;  // a window change or a stray signal: the notes go on
    }
    if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      throw TerminatingSignal{SIGHUP};  // the terminal is gone
    }
    // Bytes came in; they may be only part of a key, or no key at all (an idle ping).
    if (KeyWaiting()) {
      StopTone();
      return;
    }
  }
}

void TerminalDevice::Beep() {
  // The bell goes out at once; what the screen shows reaches it at the next wait, a moment later.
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
  Present();
}

void TerminalDevice::Present() {
  presenter_.Present(Model());
  ForgetScreenChanges();
}

void TerminalDevice::WriteIdleMark() const {
  WriteAll(kIdleMarkPrefix + std::to_string(pings_) + kIdleMarkEnd);
}

}  // namespace console

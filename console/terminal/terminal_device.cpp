// The terminal device: reading and decoding keys, the wait in ppoll, sounds and the date. Keys
// are decoded as they are read, into a queue that PollKey empties one key at a time.
#include "console/terminal/terminal_device.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>

#include "console/console.h"
#include "console/keys.h"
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

// A capability's bytes without its padding ("$<5>"), or "" when the terminal has none.
std::string CapabilityBytes(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
    return "";
  }
  std::string bytes;
  for (const char* at = value; *at != '\0'; ++at) {
    if (at[0] == '$' && at[1] == '<') {
      const char* end = std::strchr(at, '>');
      if (end != nullptr) {
        at = end;
        continue;
      }
    }
    bytes += *at;
  }
  return bytes;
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
  FollowWindowSize();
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

// Takes in every key waiting; while the window is too small (or too large) they are dropped,
// but for Esc, which ends the program.
void TerminalDevice::Drain() {
  for (KeyRead read = Read(); read.kind != KeyRead::Kind::kNothing; read = Read()) {
    std::vector<std::string> keys = decoder_.Decode(read, [this] { return Read(); });
    if (presenter_.LargeEnough()) {
      keys_.insert(keys_.end(), keys.begin(), keys.end());
    } else if (std::find(keys.begin(), keys.end(), CharacterKey(kEsc)) != keys.end()) {
      throw EndRequested{};
    }
  }
}

std::string TerminalDevice::PollKey() {
  TerminalSignals::ThrowIfTerminating();  // before the next key, however many are queued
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
      return;
    }
    presenter_.Present(Model());
    // A blocked signal would end the wait at once: only a wait that can really block is idle.
    if (idleMarks_ && !signals_.WakeUpPending()) {
      WriteIdleMark();
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = signals_.Wait(input, nullptr);
    FollowWakeUps();
    if (ready > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      throw TerminatingSignal{SIGHUP};  // the terminal is gone
    }
  }
}

// A window change or a continue after a stop, seen by the wait.
void TerminalDevice::FollowWakeUps() {
  if (TerminalSignals::TakeContinued()) {
    Resume();
  }
  if (TerminalSignals::TakeWindowChange()) {
    FollowWindowSize();
  }
}

// Gives curses the window's size when it can hold it; a larger window shows the notice and
// curses keeps its last size (it would fault or exhaust memory on it).
void TerminalDevice::FollowWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return;  // no size known: curses keeps the description's
  }
  const int rows = size.ws_row;
  const int columns = size.ws_col;
  if (!TerminalPresenter::CursesCanHold(rows, columns)) {
    presenter_.TooLarge(rows, columns);
    return;
  }
  if (rows != LINES || columns != COLS) {
    resizeterm(rows, columns);
  }
  presenter_.Resized();
}

// After a stop (whoever sent it) the shell may have had the terminal: the program's modes,
// the alternate screen, keypad mode and the cursor as curses last set it come back, and the
// next frame is painted whole.
void TerminalDevice::Resume() {
  reset_prog_mode();
  // Written at once: curses has sent everything before the wait, and it leaves out the
  // alternate screen's capability when asked to send it while running.
  std::string bytes;
  for (const char* name : {"smcup", "smkx"}) {
    bytes += CapabilityBytes(name);
  }
  WriteAll(bytes);
  const int cursor = curs_set(1);  // the stop showed it; curses must say again what it wants
  if (cursor != ERR) {
    curs_set(cursor);
  }
  presenter_.Resized();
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
  WriteAll(kIdleMarkPrefix + std::to_string(pings_) + kIdleMarkEnd);
}

}  // namespace console

// Running a program on the real terminal: the checks before anything is sent to it, the
// description loaded, raw mode and the alternate screen entered, the terminal device behind the
// console, and the terminal put back on every way out (return, exception, Esc on the size
// notice, ending signal, crash).
#include "console/terminal/terminal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "console/device.h"
#include "console/terminal/terminal_description.h"
#include "console/terminal/terminal_device.h"
#include "console/terminal/terminal_modes.h"
#include "console/terminal/terminal_signals.h"

namespace console {

namespace {

constexpr int kRefused = 1;

// refusal with TERM's value, as the program shows it, in the place of kRefusalTerm.
std::string WithTerm(std::string refusal, const std::string& term) {
  if (const std::size_t at = refusal.find(kRefusalTerm); at != std::string::npos) {
    refusal.replace(at, std::string_view(kRefusalTerm).size(), term);
  }
  return refusal;
}

// Whether descriptor fd is open for reading (or, with writing true, for writing).
bool OpenFor(int fd, bool writing) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0) {
    return false;
  }
  const int mode = flags & O_ACCMODE;
  return mode == O_RDWR || mode == (writing ? O_WRONLY : O_RDONLY);
}

// The device number of the terminal behind fd; /dev/tty stands for the controlling terminal,
// whose number the process's status gives. 0 when not known.
dev_t TerminalNumber(int fd) {
  constexpr unsigned kTtyMajor = 5;  // /dev/tty is 5, 0
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    return 0;
  }
  if (status.st_rdev != makedev(kTtyMajor, 0)) {
    return status.st_rdev;
  }
  std::FILE* file = std::fopen("/proc/self/stat", "r");
  if (file == nullptr) {
    return 0;
  }
  // pid (comm) state ppid pgrp session tty_nr: comm may hold blanks, so read past its ')'.
  char line[512];
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  const char* after = read ? std::strrchr(line, ')') : nullptr;
  unsigned long number = 0;
  if (after == nullptr || std::sscanf(after + 1, " %*c %*d %*d %*d %lu", &number) != 1) {
    return 0;
  }
  // The kernel's encoding: minor in bits 0-7 and 20-31, major in bits 8-19.
  return makedev((number >> 8) & 0xfff, (number & 0xff) | ((number >> 12) & 0xfff00));
}

// Whether standard input and standard output are the same terminal.
bool OneTerminal() {
  const dev_t input = TerminalNumber(STDIN_FILENO);
  return input != 0 && input == TerminalNumber(STDOUT_FILENO);
}

// Why the program cannot run on the terminal's standard streams and TERM, if it cannot; the
// description itself is looked at once it is loaded (TerminalProblem).
std::optional<std::string> StreamProblem(const Notices::Refusals& refusals) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    return refusals.notTerminals;
  }

  if (!OpenFor(STDIN_FILENO, false)) {
    return refusals.inputUnreadable;
  }
  if (!OpenFor(STDOUT_FILENO, true)) {
    return refusals.outputUnwritable;
  }
  if (!OneTerminal()) {
    return refusals.notOneTerminal;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    return refusals.termUnset;
  }
  return std::nullopt;
}

// Why the program cannot run on the terminal that TERM names, once its description is loaded
// (or could not be): unknown, or unable to move the cursor. Nothing has been sent yet.
std::optional<std::string> TerminalProblem(bool loaded, const Notices::Refusals& refusals) {
  if (!loaded) {
    return WithTerm(refusals.unknownTerminal, refusals.term);
  }
  if (ParameterCode("cup", 2).empty()) {
    return WithTerm(refusals.noCursorMotion, refusals.term);
  }
  return std::nullopt;
}

// The description of the terminal that TERM names, loaded for as long as it lives.
class Description {
 public:
  explicit Description(const Notices::Refusals& refusals)
      : problem_(TerminalProblem(LoadDescription(std::getenv("TERM")), refusals)) {}
  ~Description() { UnloadDescription(); }
  Description(const Description&) = delete;
  Description& operator=(const Description&) = delete;

  // Why the program cannot run on this terminal, if it cannot.
  const std::optional<std::string>& Problem() const { return problem_; }

 private:
  std::optional<std::string> problem_;
};

// The device behind the console while it lives, and the last picture presented as it goes.
class InstalledDevice {
 public:
  explicit InstalledDevice(TerminalDevice& device) : device_(device) { UseDevice(&device_); }
  ~InstalledDevice() {
    device_.PresentAtExit();
    UseDevice(nullptr);
  }
  InstalledDevice(const InstalledDevice&) = delete;
  InstalledDevice& operator=(const InstalledDevice&) = delete;

 private:
  TerminalDevice& device_;
};

}  // namespace

int RunOnTerminal(const std::function<int()>& program, const Notices& notices, bool utf8) {
  if (const std::optional<std::string> problem = StreamProblem(notices.refusals)) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, problem->c_str());
    return kRefused;
  }
  termios saved{};
  tcgetattr(STDIN_FILENO, &saved);
  int status = 0;
  int endingSignal = 0;
  std::exception_ptr failure;  // caught so that the terminal is restored before it goes on
  {
    // Declared in this order so that they end the other way round: the device, then the
    // modes (the terminal restored), then the description and the handlers. Until the modes
    // are entered there is nothing to reset but the settings, which the handlers have.
    TerminalSignals signals(saved);
    const Description description(notices.refusals);
    if (description.Problem()) {
      std::fprintf(stderr, "%s: %s\n", program_invocation_short_name,
                   description.Problem()->c_str());
      return kRefused;
    }
    // Started in the background, the process waits stopped until it is in the foreground, so
    // that nothing is set or sent before; the continue that brought it there has nothing to
    // bring back. Killed while it waits, it ends with nothing to restore.
    if (TerminalSignals::WaitForForeground()) {
      TerminalModes modes(saved);
      TerminalSignals::SetResetBytes(modes.ResetBytes());
      modes.Enter();
      TerminalSignals::ForgetContinued();
      TerminalDevice device(utf8, signals, modes, notices);
      InstalledDevice installed(device);
      try {
        status = program();
      } catch (const ProgramEnd& end) {
        endingSignal = end.signal;  // 0: Esc on the notice, status 0
      } catch (...) {
        failure = std::current_exception();
      }
    }
  }
  if (failure) {
    std::rethrow_exception(failure);
  }
  if (endingSignal == 0) {
    endingSignal = TerminalSignals::Termination();  // one that came while the program ended
  }
  if (endingSignal != 0) {
    TerminalSignals::EndBy(endingSignal);
    return 128 + endingSignal;
  }
  return status;
}

}  // namespace console

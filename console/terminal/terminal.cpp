// Running a program on the real terminal: the checks before anything is sent to it, ncurses
// started in raw mode on the alternate screen, the terminal device behind the console, and the
// terminal put back on every way out (return, exception, Esc on the size notice, ending signal,
// crash).
#include "console/terminal/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "console/device.h"
#include "console/terminal/terminal_device.h"
#include "console/terminal/terminal_output.h"
#include "console/terminal/terminal_presenter.h"
#include "console/terminal/terminal_signals.h"

namespace console {

namespace {

constexpr int kRefused = 1;

bool LocaleIsUtf8() {
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

// A text with its accented letter as the locale can show it: withAccent in a UTF-8 locale,
// withApostrophe ("e'") elsewhere.
const char* Accented(const char* withAccent, const char* withApostrophe) {
  return LocaleIsUtf8() ? withAccent : withApostrophe;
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

// The bytes that take the terminal off the alternate screen, show the cursor, reset colours and
// leave keypad mode, with any padding ("$<5>") left out: what a signal handler writes. Needs
// the terminal's description loaded.
std::string ResetString() {
  std::string reset;
  for (const char* name : {"rmcup", "cnorm", "sgr0", "rmkx"}) {
    reset += CapabilityBytes(name);
  }
  return reset;
}

// Why the program cannot run on the terminal's standard streams and TERM, if it cannot; the
// description itself is looked at once ncurses has read it (TerminalProblem).
std::optional<std::string> StreamProblem() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    return "l'ingresso e l'uscita standard devono essere un terminale";
  }
  if (!OpenFor(STDIN_FILENO, false)) {
    return Accented("l'ingresso standard non si può leggere",
                    "l'ingresso standard non si puo' leggere");
  }
  if (!OpenFor(STDOUT_FILENO, true)) {
    return Accented("l'uscita standard non si può scrivere",
                    "l'uscita standard non si puo' scrivere");
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    return Accented("la variabile TERM non è impostata", "la variabile TERM non e' impostata");
  }
  return std::nullopt;
}

// Why the program cannot run on the terminal that TERM names, once ncurses has started (or
// failed to start) on it: unknown, or unable to move the cursor. Nothing has been sent yet.
std::optional<std::string> TerminalProblem(bool started) {
  const std::string term = std::getenv("TERM");
  if (!started) {
    // Only ncurses' failure is known: asked again, the description tells whether it exists.
    int status = 0;
    if (setupterm(term.c_str(), STDOUT_FILENO, &status) != OK) {
      return "terminale \"" + term + "\" sconosciuto";
    }
    del_curterm(cur_term);
    return std::string("impossibile usare il terminale");
  }
  if (CapabilityBytes("cup").empty()) {
    return "il terminale \"" + term + "\" non sa spostare il cursore";
  }
  return std::nullopt;
}

// newterm on the terminal that TERM names. Where ncurses has them, its screen is made through
// the functions that take one: newterm itself loses the screen it made when the terminal is
// unknown, and ncurses keeps hold of this one.
SCREEN* NewTerm() {
#if NCURSES_SP_FUNCS
  return newterm_sp(new_prescr(), nullptr, stdout, stdin);
#else
  return newterm(nullptr, stdout, stdin);
#endif
}

// ncurses on the terminal for as long as it lives, and the terminal as it was afterwards.
class CursesSession {
 public:
  // Starts ncurses on the terminal (which reads its description, and sends nothing yet), and
  // gives the signal handlers the terminal's reset bytes. problem says why it cannot run there;
  // the terminal is then as it was.
  explicit CursesSession(const termios& saved) : saved_(saved) {
    // The device follows the window's size from here on (TerminalDevice::FollowWindowSize)
    // and keeps sizes curses cannot hold away from it; one of them at the start would break
    // newterm, which then starts from the description's size instead.
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 &&
        !TerminalPresenter::CursesCanHold(size.ws_row, size.ws_col)) {
      use_env(FALSE);
    }
    screen_ = NewTerm();
    problem_ = TerminalProblem(screen_ != nullptr);
    if (problem_) {
      if (screen_ != nullptr) {
        // Nothing has been drawn, so endwin (which would first send what starts the screen) is
        // left out; only the modes that newterm set go back.
        delscreen(screen_);
        screen_ = nullptr;
        tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
      }
      return;
    }
    TerminalSignals::SetResetBytes(ResetString());
    raw();
    noecho();
    nonl();
    hasAlternateScreen_ = !CapabilityBytes("smcup").empty();
  }
  ~CursesSession() {
    if (screen_ == nullptr) {
      return;
    }
    if (!hasAlternateScreen_) {
      // Without an alternate screen the last picture would stay behind in the shell.
      werase(stdscr);
      clearok(curscr, TRUE);
      wrefresh(stdscr);
    }
    curs_set(1);
    endwin();
    delscreen(screen_);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  }
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

  // Why the program cannot run on this terminal, if it cannot.
  const std::optional<std::string>& Problem() const { return problem_; }

 private:
  termios saved_;
  SCREEN* screen_ = nullptr;
  std::optional<std::string> problem_;
  bool hasAlternateScreen_ = false;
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

int RunOnTerminal(int (*program)()) {
  std::setlocale(LC_ALL, "");
  if (const std::optional<std::string> problem = StreamProblem()) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, problem->c_str());
    return kRefused;
  }
  termios saved{};
  tcgetattr(STDIN_FILENO, &saved);
  int status = 0;
  int endingSignal = 0;
  std::exception_ptr failure;  // caught so that the terminal is restored before it goes on
  {
    // Declared in this order so that they end the other way round: the device, then ncurses
    // (the terminal restored), then the handlers. The handlers come first so that ncurses
    // keeps its own away; until ncurses has read the description, which is before anything
    // is sent, there is nothing to reset but the modes.
    TerminalSignals signals(saved);
    CursesSession session(saved);
    if (session.Problem()) {
      std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, session.Problem()->c_str());
      return kRefused;
    }
    TerminalDevice device(LocaleIsUtf8(), signals);
    InstalledDevice installed(device);
    try {
      status = program();
    } catch (const TerminatingSignal& signal) {
      endingSignal = signal.number;
    } catch (const EndRequested&) {
      status = 0;
    } catch (...) {
      failure = std::current_exception();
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

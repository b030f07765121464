// The program's side of the tone: the helper process that plays it (tone_helper/), started at
// the first tone from beside the executable (kToneHelperPath, relative to the executable's
// folder) and fed through a socket pair, one packet a tone. The first tone waits, no longer
// than it sounds, for the helper to open its device; a helper that is missing, cannot open one,
// has not answered within kLongestOpeningNanoseconds or ends later leaves the tones to the bell
// for the rest of the run. At exit the helper
// is given kClosingWait to close its device, then killed; a program that ends by a signal
// takes it along by the helper's parent-death signal.
#include "console/terminal/speaker.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/notes.h"
#include "console/terminal/tone_messages.h"

extern char** environ;

namespace console {

namespace {

constexpr char kToneHelperPath[] = CALENDARIO_TONE_HELPER;
// The longest a tone waits for the helper to open its device (a sound server may be slow to
// answer); a helper still opening then leaves that tone silent.
constexpr int kOpeningAllowanceMilliseconds = 250;
// The longest the helper may take, from its start, to say it has a device: one that has not
// answered by then (hung, or no helper of ours) counts as failing, and the bell takes over.
constexpr std::int64_t kLongestOpeningNanoseconds = 2'000'000'000;
// At exit, how long the helper may take to close the device (which completes what a
// file-writing device has written) before it is killed.
constexpr int kClosingWaitMilliseconds = 100;

enum class HelperState { kNotStarted, kStarting, kReady, kFailed };

// The helper as this process sees it; the program has one.
struct Helper {
  HelperState state = HelperState::kNotStarted;
  pid_t pid = -1;
  int socket = -1;
  std::int64_t toneEnd = 0;  // when the last tone sent stops sounding by itself
  std::int64_t startedAt = 0;
};

Helper helper;

std::int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Where the tone would sound on another machine than the user's: a session over SSH.
bool IsRemoteSession() {
  return std::getenv("SSH_CONNECTION") != nullptr || std::getenv("SSH_CLIENT") != nullptr ||
         std::getenv("SSH_TTY") != nullptr;
}

// The helper's path beside this executable, or empty where the executable cannot be found.
std::string HelperPath() {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self);
  if (length <= 0 || static_cast<std::size_t>(length) == sizeof self) {
    return {};
  }
  std::string path(self, static_cast<std::size_t>(length));
  path.erase(path.rfind('/') + 1);
  return path + kToneHelperPath;
}

// The helper given up for the run: killed if it is still there, and reaped.
void GiveUp() {
  if (helper.pid > 0) {
    kill(helper.pid, SIGKILL);
    waitpid(helper.pid, nullptr, 0);
    helper.pid = -1;
  }
  if (helper.socket >= 0) {
    close(helper.socket);
    helper.socket = -1;
  }
  helper.state = HelperState::kFailed;
}

// At exit: the socket closed for writing ends the helper's loop; it closes the device and
// ends, which the end of the socket shows. One that takes longer is killed.
void FinishAtExit() {
  if (helper.socket < 0) {
    return;
  }
  shutdown(helper.socket, SHUT_WR);
  const std::int64_t deadline = Now() + std::int64_t{kClosingWaitMilliseconds} * 1'000'000;
  char discarded = 0;
  for (;;) {
    const std::int64_t left = (deadline - Now()) / 1'000'000;
    pollfd answer = {helper.socket, POLLIN, 0};
    if (left <= 0 || poll(&answer, 1, static_cast<int>(left)) <= 0 ||
        recv(helper.socket, &discarded, 1, 0) <= 0) {
      break;
    }
  }
  GiveUp();
}

// The helper started, its socket's other end as its standard input, /dev/null as its output
// and no other descriptor, in a session of its own with every signal at its default and none
// blocked.
void Start() {
  helper.state = HelperState::kFailed;
  const std::string path = HelperPath();
  int ends[2];
  if (path.empty() || socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
    return;
  }
  std::string parent = std::to_string(getpid());
  char* const argv[] = {const_cast<char*>(path.c_str()), parent.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // Nothing else the program was given or opened, such as another descriptor of the terminal.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  const int failed = posix_spawn(&helper.pid, argv[0], &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(ends[1]);
  helper.socket = ends[0];
  if (failed != 0) {
    helper.pid = -1;
    GiveUp();
    return;
  }
  helper.state = HelperState::kStarting;
  helper.startedAt = Now();
  std::atexit(FinishAtExit);
}

// The helper's answer to its start, waited for up to milliseconds: ready, or gone without a
// device. A key on standard input (the terminal's), a signal or the time running out leave
// the answer for the next tone.
void AwaitReady(int milliseconds) {
  pollfd waited[] = {{helper.socket, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  if (poll(waited, 2, milliseconds) <= 0 || (waited[0].revents & (POLLIN | POLLHUP)) == 0) {
    return;
  }
  char answer = 0;
  if (recv(helper.socket, &answer, 1, MSG_DONTWAIT) == 1 && answer == kToneReady) {
    helper.state = HelperState::kReady;
  } else {
    GiveUp();
  }
}

}  // namespace

bool StartTone(const std::vector<Note>& notes) {
  // Pauses are kept by the caller's deadline alone, and a remote session's tone would sound on
  // another machine than the user's: neither starts the helper, and neither rings the bell.
  if (!AnyAudible(notes) || IsRemoteSession()) {
    return true;
  }
  if (helper.state == HelperState::kNotStarted) {
    Start();
  }
  if (helper.state == HelperState::kStarting) {
    // The first tone waits for the device as long as it would sound, the time its caller
    // waits anyway, and so do the tones after it while the device is still opening.
    AwaitReady(
        std::min(kOpeningAllowanceMilliseconds, static_cast<int>(TotalSeconds(notes) * 1000.0)));
    if (helper.state == HelperState::kStarting) {
      if (Now() - helper.startedAt < kLongestOpeningNanoseconds) {
        return true;  // still opening: this tone stays silent, the next one asks again
      }
      GiveUp();  // never answered: the bell from now on
    }
  }
  if (helper.state != HelperState::kReady) {
    return false;
  }
  ToneMessage message;
  message.askedAt = Now();
  message.noteCount = static_cast<std::uint32_t>(std::min(notes.size(), kMostToneNotes));
  std::copy_n(notes.begin(), message.noteCount, message.notes);
  const std::size_t bytes = ToneMessageBytes(message.noteCount);
  if (send(helper.socket, &message, bytes, MSG_NOSIGNAL | MSG_DONTWAIT) !=
      static_cast<ssize_t>(bytes)) {
    if (errno == EAGAIN) {
      return true;  // the helper is behind: this tone is dropped
    }
    GiveUp();  // the helper ended
    return false;
  }
  double seconds = 0.0;
  for (std::size_t i = 0; i < message.noteCount; ++i) {
    seconds += notes[i].soundSeconds + notes[i].silenceSeconds;
  }
  helper.toneEnd = message.askedAt + static_cast<std::int64_t>(seconds * 1e9);
  return true;
}

void StopTone() {
  if (helper.state != HelperState::kReady || Now() >= helper.toneEnd) {
    return;
  }
  helper.toneEnd = 0;
  const ToneMessage stop;
  send(helper.socket, &stop, ToneMessageBytes(0), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace console

// The low tone on the local sound device: ALSA's "default" playback device (on desktops it
// reaches the sound server), opened once on the first audible note and kept until the process
// ends. Samples are signed 16-bit mono at kSampleRate a second. Everything that touches the
// device runs on a helper thread that the caller hands tones to and never waits for: a device
// or sound server that hangs, a full buffer or a pipe that closed holds up only the helper, and
// a tone it cannot start in time is dropped. The helper has every signal blocked but the
// crashes (a SIGPIPE from the library cannot end the process; a fault in it restores the
// terminal like any other) and its own descriptor table with standard error on /dev/null
// (nothing the library prints reaches the screen; input and output stay the terminal, which the
// crash handler puts back). At exit, a helper still inside the library is not waited for: the
// process ends without running destructors under it. The sound library is loaded only then,
// too: a run that sounds no tone never maps it, and a machine without it is a machine without
// a device.
#include "console/terminal/speaker.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "console/notes.h"
#include "console/terminal/terminal_signals.h"

namespace console {

namespace {

constexpr char kLibraryName[] = "libasound.so.2";
constexpr char kDeviceName[] = "default";
constexpr unsigned kSampleRate = 48000;  // the rate most hardware and sound servers run at
// The device's buffer holds several tones, so a tone written while the last one still plays
// fits without waiting; what does not fit is dropped rather than waited for.
constexpr unsigned kBufferMicroseconds = 500000;
// Start playing as soon as anything is written: the default start point is a full buffer,
// which a short tone never reaches.
constexpr snd_pcm_uframes_t kStartThresholdFrames = 1;
// A tone that cannot start this long after it was asked for is dropped: late, it would no
// longer belong to its key. The first tone may also wait for the device to open.
constexpr auto kLatestStart = std::chrono::milliseconds(10);
constexpr auto kOpeningAllowance = std::chrono::milliseconds(250);
// At exit, how long an idle helper may take to close the device (which completes what a
// file-writing device has written) before the process ends without it.
constexpr auto kClosingWait = std::chrono::milliseconds(100);

using Clock = std::chrono::steady_clock;

// The library's functions that the tone uses, typed from its own header.
struct Alsa {
  decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
  decltype(&snd_pcm_open) open = nullptr;
  decltype(&snd_pcm_close) close = nullptr;
  decltype(&snd_pcm_set_params) setParams = nullptr;
  decltype(&snd_pcm_sw_params_malloc) swParamsMalloc = nullptr;
  decltype(&snd_pcm_sw_params_free) swParamsFree = nullptr;
  decltype(&snd_pcm_sw_params_current) swParamsCurrent = nullptr;
  decltype(&snd_pcm_sw_params_set_start_threshold) swParamsSetStartThreshold = nullptr;
  decltype(&snd_pcm_sw_params) swParams = nullptr;
  decltype(&snd_pcm_state) state = nullptr;
  decltype(&snd_pcm_prepare) prepare = nullptr;
  decltype(&snd_pcm_writei) writei = nullptr;
  decltype(&snd_pcm_recover) recover = nullptr;
  decltype(&snd_pcm_drop) drop = nullptr;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// The loaded library, or false where it is missing or lacks a function. It stays loaded until
// the process ends, when the device is closed through it.
bool LoadAlsa(Alsa& alsa) {
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    return false;
  }
  const bool complete =
      Resolve(library, "snd_lib_error_set_handler", alsa.setErrorHandler) &&
      Resolve(library, "snd_pcm_open", alsa.open) &&
      Resolve(library, "snd_pcm_close", alsa.close) &&
      Resolve(library, "snd_pcm_set_params", alsa.setParams) &&
      Resolve(library, "snd_pcm_sw_params_malloc", alsa.swParamsMalloc) &&
      Resolve(library, "snd_pcm_sw_params_free", alsa.swParamsFree) &&
      Resolve(library, "snd_pcm_sw_params_current", alsa.swParamsCurrent) &&
      Resolve(library, "snd_pcm_sw_params_set_start_threshold", alsa.swParamsSetStartThreshold) &&
      Resolve(library, "snd_pcm_sw_params", alsa.swParams) &&
      Resolve(library, "snd_pcm_state", alsa.state) &&
      Resolve(library, "snd_pcm_prepare", alsa.prepare) &&
      Resolve(library, "snd_pcm_writei", alsa.writei) &&
      Resolve(library, "snd_pcm_recover", alsa.recover) &&
      Resolve(library, "snd_pcm_drop", alsa.drop);
  if (!complete) {
    dlclose(library);
  }
  return complete;
}

// Where the tone would sound on another machine than the user's: a session over SSH.
bool IsRemoteSession() {
  for (const char* name : {"SSH_CONNECTION", "SSH_CLIENT", "SSH_TTY"}) {
    if (std::getenv(name) != nullptr) {
      return true;
    }
  }
  return false;
}

// ALSA reports its errors by printing them, which would write over the screen; a missing
// device is an ordinary case here, answered by silence.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                     const char* /*format*/, ...) {}

bool Configure(const Alsa& alsa, snd_pcm_t* pcm) {
  if (alsa.setParams(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                     kBufferMicroseconds) < 0) {
    return false;
  }
  snd_pcm_sw_params_t* software = nullptr;
  if (alsa.swParamsMalloc(&software) < 0) {
    return false;
  }
  const bool configured =
      alsa.swParamsCurrent(pcm, software) >= 0 &&
      alsa.swParamsSetStartThreshold(pcm, software, kStartThresholdFrames) >= 0 &&
      alsa.swParams(pcm, software) >= 0;
  alsa.swParamsFree(software);
  return configured;
}

// The open device, or nullptr where the library is missing or no device can be opened.
// Non-blocking: a busy device fails at once instead of waiting, and so does a full buffer.
snd_pcm_t* OpenDevice(Alsa& alsa) {
  if (!LoadAlsa(alsa)) {
    return nullptr;
  }
  alsa.setErrorHandler(IgnoreAlsaError);
  snd_pcm_t* pcm = nullptr;
  if (alsa.open(&pcm, kDeviceName, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  if (!Configure(alsa, pcm)) {
    alsa.close(pcm);
    return nullptr;
  }
  return pcm;
}

// Brings a stream that ran dry after the last tone (or was suspended) back to playable.
void MakeReady(const Alsa& alsa, snd_pcm_t* pcm) {
  switch (alsa.state(pcm)) {
    case SND_PCM_STATE_XRUN:
    case SND_PCM_STATE_SUSPENDED:
    case SND_PCM_STATE_SETUP:
      alsa.prepare(pcm);
      break;
    default:
      break;
  }
}

// ALSA's PCM and what it needs, owned by the helper thread alone.
struct Output {
  Alsa alsa;
  snd_pcm_t* pcm = nullptr;
  bool tried = false;  // opened (or failed to) already
};

// What the caller hands the helper, under the mutex. Made once and never destroyed, so that a
// helper still stuck in the device at exit finds it intact.
struct Requests {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable closed;
  std::optional<std::vector<Note>> tone;
  Clock::time_point askedAt;
  bool stop = false;    // drop what is sounding and queued
  bool finish = false;  // close the device: the process ends
  bool finished = false;
  bool inLibrary = false;  // the helper is working with the device, the mutex released
  bool helperStarted = false;
  bool toneStarted = false;  // a tone has been handed over since the last stop
};

Requests& Shared() {
  static Requests* const requests = new Requests;
  return *requests;
}

// The device, opened on first use; false where there is none.
bool Ready(Output& output) {
  if (!output.tried) {
    output.tried = true;
    output.pcm = OpenDevice(output.alsa);
  }
  return output.pcm != nullptr;
}

void Play(Output& output, const std::vector<Note>& notes) {
  const std::vector<std::int16_t> samples = SynthesizeNotes(notes, kSampleRate);
  const auto frames = static_cast<snd_pcm_uframes_t>(samples.size());
  const Alsa& alsa = output.alsa;
  MakeReady(alsa, output.pcm);
  snd_pcm_sframes_t written = alsa.writei(output.pcm, samples.data(), frames);
  if (written == -EPIPE || written == -ESTRPIPE) {
    if (alsa.recover(output.pcm, static_cast<int>(written), 1) >= 0) {
      written = alsa.writei(output.pcm, samples.data(), frames);
    }
  }
  // A short count or -EAGAIN means the device is not keeping up: the rest of the tone is
  // dropped rather than waited for.
  static_cast<void>(written);
}

// Standard error of this thread alone on /dev/null.
void SilenceThisThread() {
  if (unshare(CLONE_FILES) != 0) {
    return;  // shared descriptors: better heard than silenced for the whole process
  }
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) {
    return;
  }
  dup2(null, STDERR_FILENO);
  close(null);
}

void Helper() {
  SilenceThisThread();
  Output output;
  Requests& requests = Shared();
  std::unique_lock lock(requests.mutex);
  for (;;) {
    requests.wake.wait(lock, [&] { return requests.tone || requests.stop || requests.finish; });
    if (requests.finish) {
      break;
    }
    const bool stop = std::exchange(requests.stop, false);
    std::optional<std::vector<Note>> tone = std::exchange(requests.tone, std::nullopt);
    const Clock::time_point askedAt = requests.askedAt;
    requests.inLibrary = true;
    lock.unlock();
    if (stop && output.pcm != nullptr) {
      output.alsa.drop(output.pcm);
    }
    if (tone) {
      const bool opening = !output.tried;
      if (Ready(output) && Clock::now() - askedAt <=
                               kLatestStart + (opening ? kOpeningAllowance : Clock::duration{})) {
        Play(output, *tone);
      }
    }
    lock.lock();
    requests.inLibrary = false;
  }
  requests.inLibrary = true;
  lock.unlock();
  if (output.pcm != nullptr) {
    output.alsa.close(output.pcm);
  }
  lock.lock();
  requests.inLibrary = false;
  requests.finished = true;
  requests.closed.notify_all();
}

// At exit, once the terminal is restored: an idle helper closes the device if it can do so
// soon. A helper still inside the sound library (a device that hangs, a close that takes too
// long) is not waited for, and the destructors that would unload the library and free what it
// uses do not run under it: the process ends at once with its status.
void FinishAtExit(int status, void* /*unused*/) {
  Requests& requests = Shared();
  std::unique_lock lock(requests.mutex);
  if (!requests.inLibrary) {
    requests.finish = true;
    requests.wake.notify_one();
    if (requests.closed.wait_for(lock, kClosingWait, [&] { return requests.finished; })) {
      return;
    }
  }
  std::fflush(nullptr);  // what exit would still have written
  _exit(status);
}

// Starts the helper on the first tone, with every signal but the crashes blocked in it.
void StartHelper(Requests& requests) {
  requests.helperStarted = true;
  sigset_t blocked;
  sigset_t before;
  sigfillset(&blocked);
  for (const int crash : kCrashSignals) {
    sigdelset(&blocked, crash);
  }
  pthread_sigmask(SIG_SETMASK, &blocked, &before);
  bool started = true;
  try {
    std::thread(Helper).detach();
  } catch (const std::system_error&) {
    started = false;  // no thread to be had: the tones stay silent
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (started) {
    on_exit(FinishAtExit, nullptr);
  }
}

}  // namespace

void StartTone(const std::vector<Note>& notes) {
  // Pauses are kept by the caller's deadline alone; they never open the device.
  if (!AnyAudible(notes) || IsRemoteSession()) {
    return;
  }
  Requests& requests = Shared();
  const std::lock_guard lock(requests.mutex);  // only ever held for a moment by either side
  if (!requests.helperStarted) {
    StartHelper(requests);
  }
  requests.tone = notes;  // a tone still waiting for the helper gives way to this one
  requests.askedAt = Clock::now();
  requests.toneStarted = true;
  requests.wake.notify_one();
}

void StopTone() {
  Requests& requests = Shared();
  const std::lock_guard lock(requests.mutex);
  if (!requests.toneStarted) {
    return;
  }
  requests.toneStarted = false;
  requests.tone.reset();
  requests.stop = true;
  requests.wake.notify_one();
}

}  // namespace console

// The low tone on the local sound device: ALSA's "default" playback device (on desktops it
// reaches the sound server), opened once on the first audible note and kept until the process
// ends. Samples are signed 16-bit mono at kSampleRate a second; writes never wait, so the
// caller's own deadline sets the pacing whether or not a device is there. The sound library is
// loaded only then, too: a run that sounds no tone never maps it, and a machine without it is a
// machine without a device.
#include "console/terminal/speaker.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/notes.h"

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

// Points standard error at /dev/null for its lifetime. The client libraries of sound servers
// below ALSA log warnings there on their own, past ALSA's error handler.
class StderrSilenced {
 public:
  StderrSilenced() {
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (saved_ < 0) {
      return;  // standard error is closed: nothing to protect
    }
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0 || dup2(null, STDERR_FILENO) < 0) {
      close(saved_);
      saved_ = -1;
    }
    if (null >= 0) {
      close(null);
    }
  }
  ~StderrSilenced() {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  StderrSilenced(const StderrSilenced&) = delete;
  StderrSilenced& operator=(const StderrSilenced&) = delete;

 private:
  int saved_ = -1;
};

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

// The open device, or nullptr where the session is remote, the library is missing or no
// device can be opened. Non-blocking: a busy device fails at once instead of waiting, and so
// does a full buffer.
snd_pcm_t* OpenDevice(Alsa& alsa) {
  if (IsRemoteSession() || !LoadAlsa(alsa)) {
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

// The device for the whole run, opened at the first tone, closed at exit (which also completes what
// a file-writing device has written).
struct SoundOutput {
  Alsa alsa;
  snd_pcm_t* pcm = nullptr;
  SoundOutput() : pcm(OpenDevice(alsa)) {}
  ~SoundOutput() {
    if (pcm != nullptr) {
      const StderrSilenced quiet;
      alsa.close(pcm);
    }
  }
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;
};

bool AnyAudible(const std::vector<Note>& notes) {
  for (const Note& note : notes) {
    if (note.frequency > 0.0 && note.soundSeconds > 0.0) {
      return true;
    }
  }
  return false;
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

// The device, opened on the first call.
const SoundOutput& Output() {
  static const SoundOutput output;
  return output;
}

bool toneStarted = false;  // a tone has been written since the last stop

}  // namespace

void StartTone(const std::vector<Note>& notes) {
  // Pauses are kept by the caller's deadline alone; they never open the device.
  if (!AnyAudible(notes)) {
    return;
  }
  const StderrSilenced quiet;
  const SoundOutput& output = Output();
  if (output.pcm == nullptr) {
    return;
  }
  toneStarted = true;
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
  // dropped, since waiting for it would hold up the keyboard.
  static_cast<void>(written);
}

void StopTone() {
  if (!toneStarted) {
    return;
  }
  toneStarted = false;
  const StderrSilenced quiet;
  const SoundOutput& output = Output();
  output.alsa.drop(output.pcm);
}

}  // namespace console

// calendario-tono, the program's tone helper: plays the tones the program sends over the
// socket on its standard input on ALSA's "default" playback device (on desktops it reaches the
// sound server), as signed 16-bit mono samples at kSampleRate a second. Started by the program
// at its first tone, with the program's process id as its one argument; it answers kToneReady
// once the device is open, or ends at once where it cannot open it. It ends when the program
// closes the socket, and is killed when the program ends in any other way, so it never
// outlives the program. Standard output and error are /dev/null, in a session of its own: it
// never holds the terminal, and nothing the library prints reaches the screen.
#include <alsa/asoundlib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/notes.h"
#include "console/terminal/tone_messages.h"

namespace {

constexpr char kDeviceName[] = "default";
constexpr unsigned kSampleRate = 48000;  // the rate most hardware and sound servers run at
// The device's buffer holds several tones, so a tone written while the last one still plays
// fits without waiting; what does not fit is dropped rather than waited for.
constexpr unsigned kBufferMicroseconds = 500000;
// Start playing as soon as anything is written: the default start point is a full buffer,
// which a short tone never reaches.
constexpr snd_pcm_uframes_t kStartThresholdFrames = 1;
// A tone that reaches the helper this long after it was asked for is dropped: late, it would
// no longer belong to its key.
constexpr std::int64_t kLatestStartNanoseconds = 10'000'000;
constexpr int kNoDevice = 1;

std::int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// ALSA reports its errors by printing them; a missing device is an ordinary case here.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                     const char* /*format*/, ...) {}

bool Configure(snd_pcm_t* pcm) {
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                         kBufferMicroseconds) < 0) {
    return false;
  }
  snd_pcm_sw_params_t* software = nullptr;
  if (snd_pcm_sw_params_malloc(&software) < 0) {
    return false;
  }
  const bool configured =
      snd_pcm_sw_params_current(pcm, software) >= 0 &&
      snd_pcm_sw_params_set_start_threshold(pcm, software, kStartThresholdFrames) >= 0 &&
      snd_pcm_sw_params(pcm, software) >= 0;
  snd_pcm_sw_params_free(software);
  return configured;
}

// The open device, or nullptr where none can be opened. Non-blocking: a busy device fails at
// once instead of waiting, and so does a full buffer.
snd_pcm_t* OpenDevice() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, kDeviceName, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  if (!Configure(pcm)) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return pcm;
}

// Brings a stream that ran dry after the last tone (or was suspended) back to playable.
void MakeReady(snd_pcm_t* pcm) {
  switch (snd_pcm_state(pcm)) {
    case SND_PCM_STATE_XRUN:
    case SND_PCM_STATE_SUSPENDED:
    case SND_PCM_STATE_SETUP:
      snd_pcm_prepare(pcm);
      break;
    default:
      break;
  }
}

void Play(snd_pcm_t* pcm, const std::vector<console::Note>& notes) {
  const std::vector<std::int16_t> samples = console::SynthesizeNotes(notes, kSampleRate);
  const auto frames = static_cast<snd_pcm_uframes_t>(samples.size());
  MakeReady(pcm);
  snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples.data(), frames);
  if (written == -EPIPE || written == -ESTRPIPE) {
    if (snd_pcm_recover(pcm, static_cast<int>(written), 1) >= 0) {
      written = snd_pcm_writei(pcm, samples.data(), frames);
    }
  }
  // A short count or -EAGAIN means the device is not keeping up: the rest of the tone is
  // dropped rather than waited for.
  static_cast<void>(written);
}

}  // namespace

int main(int argc, char** argv) {
  // Killed with the program; a program that was already gone before that took hold has
  // another process as the parent by now.
  if (argc != 2 || prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 ||
      getppid() != static_cast<pid_t>(std::atol(argv[1]))) {
    return kNoDevice;
  }
  // A device that writes into a pipe whose reader went away fails its write, not the helper.
  signal(SIGPIPE, SIG_IGN);
  snd_pcm_t* const pcm = OpenDevice();
  if (pcm == nullptr || send(STDIN_FILENO, &console::kToneReady, 1, MSG_NOSIGNAL) != 1) {
    return kNoDevice;
  }
  console::ToneMessage message;
  std::vector<console::Note> notes;
  for (;;) {
    const ssize_t received = recv(STDIN_FILENO, &message, sizeof message, 0);
    if (received < 0 && errno == EINTR) {
      continue;
    }
    if (received < static_cast<ssize_t>(console::ToneMessageBytes(0)) ||
        message.noteCount > console::kMostToneNotes ||
        static_cast<std::size_t>(received) != console::ToneMessageBytes(message.noteCount)) {
      break;  // the program closed the socket (or sent what it never sends)
    }
    if (message.noteCount == 0) {
      snd_pcm_drop(pcm);
    } else if (Now() - message.askedAt <= kLatestStartNanoseconds) {
      notes.assign(message.notes, message.notes + message.noteCount);
      Play(pcm, notes);
    }
  }
  // Closing completes what a file-writing device has written.
  snd_pcm_close(pcm);
  return 0;
}

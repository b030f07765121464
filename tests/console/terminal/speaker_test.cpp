// The speaker and its tone helper on the sound configurations a machine can have, each run in a
// child process with its own HOME (ALSA reads its configuration once per process): a device
// that fails to open or to write, one that hangs, a remote session, a helper that is missing,
// and a working device made of ALSA's file plugin over the null device, whose WAV output is
// read back. No test uses the machine's own sound device.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/console/tone_analysis.h"

namespace {

namespace fs = std::filesystem;

// The probe's arguments for "o0l16c", once: C of the lowest octave for 7/8 of a sixteenth.
const std::vector<std::string> kErrorTone = {"65.406", "0.109375", "0.015625"};
constexpr double kErrorToneSeconds = 0.109375;
constexpr double kErrorToneFrequency = 65.406;
// The key pause "o0l64n0": a rest only.
const std::vector<std::string> kKeyPause = {"0", "0", "0.03125"};
// Longer than anything here may take; a child still running then is killed.
constexpr unsigned kChildTimeoutSeconds = 20;

struct ProbeResult {
  int status = -1;  // exit status, or -1 if the probe did not exit normally
  std::string out;
  std::string err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  if (in) {
    contents << in.rdbuf();
  }
  return contents.str();
}

class Speaker : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "calendario-sound-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
  }
  void TearDown() override { fs::remove_all(home_); }

  fs::path WavPath() const { return home_ / "played.wav"; }

  void WriteAsoundrc(const std::string& text) const { std::ofstream(home_ / ".asoundrc") << text; }
  // A device that works without a sound card: what is played goes to WavPath().
  void UseFileDevice() const {
    WriteAsoundrc("pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" +
                  WavPath().string() + "\"\n  format \"wav\"\n}\n");
  }

  // Runs the probe with only HOME (and XDG_CONFIG_HOME, the other place ALSA reads a user's
  // configuration) pointing into the test's directory, plus extraEnvironment.
  ProbeResult RunProbe(int repeats, const std::vector<std::string>& noteArguments,
                       const std::vector<std::string>& extraEnvironment = {},
                       const std::string& probe = SOUND_PROBE_PATH) const {
    std::vector<std::string> arguments = {probe, std::to_string(repeats)};
    arguments.insert(arguments.end(), noteArguments.begin(), noteArguments.end());
    std::vector<std::string> environment = {"HOME=" + home_.string(),
                                            "XDG_CONFIG_HOME=" + (home_ / "config").string()};
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> argv;
    for (std::string& a : arguments) {
      argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : environment) {
      envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    const fs::path outPath = home_ / "stdout";
    const fs::path errPath = home_ / "stderr";
    const pid_t child = fork();
    if (child == 0) {
      const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) {
        _exit(126);
      }
      alarm(kChildTimeoutSeconds);  // kept across execve: a stuck probe dies of SIGALRM
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    ProbeResult result;
    int wstatus = 0;
    if (child < 0 || waitpid(child, &wstatus, 0) != child) {
      ADD_FAILURE() << "could not run the probe";
      return result;
    }
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
  }

  // The processes still running with this test's HOME: a helper left behind by the probe.
  int ProcessesOfThisTest() const {
    const std::string home = "HOME=" + home_.string();
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
      const std::string environment = ReadFile(entry.path() / "environ");
      if (environment.find(home + '\0') != std::string::npos ||
          environment.compare(0, home.size() + 1, home + '\0') == 0) {
        ++count;
      }
    }
    return count;
  }

  fs::path home_;
};

struct Wav {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;
};

std::uint32_t Little(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// The format and samples of a RIFF WAV file; nullopt if it is not one or its data chunk's
// length does not match the file (as when the writer was never closed).
std::optional<Wav> ReadWav(const fs::path& path) {
  const std::string bytes = ReadFile(path);
  constexpr std::size_t kRiffHeader = 12;
  constexpr std::size_t kChunkHeader = 8;
  if (bytes.size() < kRiffHeader || bytes.compare(0, 4, "RIFF") != 0 ||
      bytes.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  Wav wav;
  std::size_t at = kRiffHeader;
  while (at + kChunkHeader <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t length = Little(bytes, at + 4, 4);
    const std::size_t body = at + kChunkHeader;
    if (id == "fmt " && body + 16 <= bytes.size()) {
      wav.channels = static_cast<int>(Little(bytes, body + 2, 2));
      wav.sampleRate = static_cast<int>(Little(bytes, body + 4, 4));
      wav.bitsPerSample = static_cast<int>(Little(bytes, body + 14, 2));
    } else if (id == "data") {
      if (body + length != bytes.size() || length % 2 != 0) {
        return std::nullopt;
      }
      for (std::size_t i = body; i < body + length; i += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(Little(bytes, i, 2)));
      }
      return wav;
    }
    at = body + length + length % 2;
  }
  return std::nullopt;
}

// A helper that cannot open a device ends, and the tone goes to the bell from then on, the
// first tone included; one whose device opens but fails while playing stays silent.
TEST_F(Speaker, WithoutAUsableDeviceTheBellRingsAndNothingIsPrinted) {
  struct Case {
    const char* label;
    std::string asoundrc;
    std::string out;
  };
  // The first two would make ALSA print a line on stderr if its errors were not silenced.
  const std::vector<Case> cases = {
      {"unknown device", "pcm.!default \"calendario_no_such_device\"\n", "bell\nbell\n"},
      {"missing card", "pcm.!default { type hw card 99 }\n", "bell\nbell\n"},
      {"device that fails while playing",
       "pcm.!default { type file slave.pcm \"null\" file \"" + (home_ / "none/x.wav").string() +
           "\" format \"wav\" }\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteAsoundrc(c.asoundrc);
    const ProbeResult result = RunProbe(2, kErrorTone);
    EXPECT_EQ(result.status, 0) << "2 bad arguments, 3 StartTone slower than the notes";
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ProcessesOfThisTest(), 0) << "a helper outlived the probe";
  }
}

// Without the helper beside the program, every tone goes to the bell at once.
TEST_F(Speaker, AMissingHelperLeavesTheToneToTheBell) {
  UseFileDevice();
  const fs::path alone = home_ / "sound_probe";
  fs::copy_file(SOUND_PROBE_PATH, alone);
  const ProbeResult result = RunProbe(2, kErrorTone, {}, alone.string());
  EXPECT_EQ(result.status, 0) << "2 bad arguments, 3 StartTone slower than the notes";
  EXPECT_EQ(result.out, "bell\nbell\n");
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(fs::exists(WavPath()));
}

// A device that never takes the sound (a FIFO nobody reads blocks its opening for good) or
// that breaks under the tone (a pipe to a command that has exited): every StartTone returns
// within the tone's length, the tones stay silent, the process ends by itself (no SIGPIPE, no
// alarm), nothing is printed and the helper does not outlive it.
TEST_F(Speaker, ADeviceThatHangsOrBreaksNeverHoldsUpOrEndsTheCaller) {
  struct Case {
    const char* label;
    std::string file;
  };
  const std::string fifo = (home_ / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<Case> cases = {
      {"a FIFO nobody reads", fifo},
      {"a pipe to a command that has exited", "| exit 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteAsoundrc("pcm.!default { type file slave.pcm \"null\" file \"" + c.file +
                  "\" format \"raw\" }\n");
    const ProbeResult result = RunProbe(3, kErrorTone);
    EXPECT_EQ(result.status, 0) << "3 StartTone slower than the notes, -1 killed";
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ProcessesOfThisTest(), 0) << "a helper outlived the probe";
  }
}

// A helper whose device never opens (a FIFO nobody reads) has not answered two seconds after
// its start: from then on the bell takes the tones, and the helper is gone. Half-second tones:
// those that start before 1.75 s stay silent, the fifth (2 s and its wait) and the sixth ring.
TEST_F(Speaker, AHelperThatNeverAnswersGivesWayToTheBell) {
  const std::string fifo = (home_ / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  WriteAsoundrc("pcm.!default { type file slave.pcm \"null\" file \"" + fifo +
                "\" format \"raw\" }\n");
  const ProbeResult result = RunProbe(6, {"65.406", "0.5", "0"});
  EXPECT_EQ(result.status, 0) << "3 StartTone slower than the notes";
  EXPECT_EQ(result.out, "bell\nbell\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(ProcessesOfThisTest(), 0) << "a helper outlived the probe";
}

// At exit the helper closes the device, which completes the WAV file: one helper took all
// the tones of the run.
TEST_F(Speaker, AtExitTheHelperClosesTheDevice) {
  UseFileDevice();
  const ProbeResult result = RunProbe(1, kErrorTone);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(ReadWav(WavPath()).has_value()) << "the helper closed the device";
  EXPECT_EQ(ProcessesOfThisTest(), 0);
}

// A remote session's tones and a pause alone sound nothing, not even the bell, and start no
// helper.
TEST_F(Speaker, RemoteSessionsAndPausesNeverOpenTheDevice) {
  struct Case {
    const char* label;
    std::vector<std::string> notes;
    std::vector<std::string> environment;
  };
  const std::vector<Case> cases = {
      {"SSH_CONNECTION", kErrorTone, {"SSH_CONNECTION=192.0.2.1 50000 192.0.2.2 22"}},
      {"SSH_CLIENT", kErrorTone, {"SSH_CLIENT=192.0.2.1 50000 22"}},
      {"SSH_TTY", kErrorTone, {"SSH_TTY=/dev/pts/7"}},
      {"key pause only", kKeyPause, {}},
  };
  UseFileDevice();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ProbeResult result = RunProbe(1, c.notes, c.environment);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    // The file device creates its file when it is opened.
    EXPECT_FALSE(fs::exists(WavPath()));
  }
  // The same configuration sounds when the session is local and there is a note.
  EXPECT_EQ(RunProbe(1, kErrorTone).status, 0);
  EXPECT_TRUE(fs::exists(WavPath()));
}

TEST_F(Speaker, PlaysEachErrorToneOnTheDevice) {
  constexpr int kTones = 3;
  UseFileDevice();
  // Paced like the terminal device: each tone written after the previous one has run out. All
  // of them in one WAV file: the helper was started once.
  const ProbeResult result = RunProbe(kTones, kErrorTone);
  EXPECT_EQ(result.status, 0) << "2 bad arguments, 3 StartTone slower than the notes";
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");

  const std::optional<Wav> wav = ReadWav(WavPath());
  ASSERT_TRUE(wav.has_value()) << "no complete WAV file was written";
  EXPECT_EQ(wav->channels, 1);
  EXPECT_EQ(wav->bitsPerSample, 16);
  ASSERT_GT(wav->sampleRate, 0);

  std::vector<sound_test::Segment> tones;
  for (const sound_test::Segment& segment : sound_test::Segments(wav->samples, wav->sampleRate)) {
    if (segment.tone) {
      tones.push_back(segment);
    }
  }
  ASSERT_EQ(tones.size(), static_cast<std::size_t>(kTones));
  for (const sound_test::Segment& tone : tones) {
    EXPECT_NEAR(tone.frequency, kErrorToneFrequency, 0.2);
    EXPECT_NEAR(static_cast<double>(tone.length) / wav->sampleRate, kErrorToneSeconds, 0.001);
  }
}

}  // namespace

// A fault inside the sound library while calendario runs on a real terminal: it ends only the
// tone helper, a process of its own, and the program rings the bell from then on without
// starting the helper again. The library's device is the test's own plugin that faults when
// opened, reached through a sound configuration in the test's HOME; the error tone of a
// refused key opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "test_kit/pty_harness.h"

namespace {

namespace fs = std::filesystem;

TEST(SpeakerFault, AFaultInTheSoundLibraryEndsOnlyTheHelperAndTheBellRings) {
  std::string pattern = (fs::temp_directory_path() / "calendario-fault-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path home = pattern;
  std::ofstream(home / ".asoundrc") << "pcm_type.calendario_fault { lib \"" FAULTY_SOUND_PLUGIN
                                       "\" }\npcm.!default { type calendario_fault }\n";

  pty_harness::Options options;
  options.path = CALENDARIO_BINARY;
  pty_harness::SetVariable(options.env, "HOME", home.string());
  pty_harness::SetVariable(options.env, "XDG_CONFIG_HOME", (home / "config").string());
  pty_harness::SetVariable(options.env, "ALSA_CONFIG_PATH", std::nullopt);  // the HOME's own
  {
    pty_harness::PtyProgram program(options);
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.SendAndWait("ott\r"));
    // Refused in the year field: the error tone, whose helper faults opening the device.
    ASSERT_TRUE(program.SendAndWait("x"));
    EXPECT_EQ(program.BellCount(), 1);
    ASSERT_TRUE(program.SendAndWait("x"));
    EXPECT_EQ(program.BellCount(), 2);
    program.Send("\x1b");
    ASSERT_TRUE(program.WaitForIdle());
    program.Send("\x1b");
    const pty_harness::ExitStatus status = program.WaitForExit();
    EXPECT_TRUE(status.exited);
    EXPECT_EQ(status.code, 0);
    pty_harness::ExpectTerminalRestored(program);
  }
  fs::remove_all(home);
}

}  // namespace

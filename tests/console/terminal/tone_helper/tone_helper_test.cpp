// calendario and its tone helper on a real terminal, with the harness's null sound device:
// the helper starts at the first tone and only then, the program stays on one thread, the
// helper is gone once the program has ended whichever way it ended, and a program without its
// helper beside it rings the bell instead. The helper is found by a variable that only this test's
// runs carry, which it inherits.
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "test_kit/pty_harness.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kMarkName[] = "CALENDARIO_TONE_TEST_MARK";
// Longer than a helper that is killed with its program takes to go.
constexpr auto kGoneWithin = 2s;

// The processes whose environment carries the mark: the program and its helper.
std::vector<pid_t> ProcessesWithMark(const std::string& mark) {
  const std::string entry = std::string(kMarkName) + "=" + mark;
  std::vector<pid_t> marked;
  for (const fs::directory_entry& process : fs::directory_iterator("/proc")) {
    std::ifstream in(process.path() / "environ", std::ios::binary);
    std::ostringstream environment;
    environment << '\0';
    if (in) {
      environment << in.rdbuf();
    }
    if (environment.str().find('\0' + entry + '\0') != std::string::npos) {
      marked.push_back(static_cast<pid_t>(std::stol(process.path().filename().string())));
    }
  }
  return marked;
}

// Whether every marked process is gone within kGoneWithin: each is waited for on a descriptor
// of its own (a pidfd), which becomes readable as it ends.
bool AllGone(const std::string& mark) {
  const auto deadline = std::chrono::steady_clock::now() + kGoneWithin;
  for (const pid_t pid : ProcessesWithMark(mark)) {
    const int process = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (process < 0) {
      continue;  // gone since it was listed
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ended{process, POLLIN, 0};
    const int ready = poll(&ended, 1, static_cast<int>(std::max<long>(left.count(), 0)));
    close(process);
    if (ready != 1) {
      return false;
    }
  }
  return true;
}

pty_harness::Options Marked(const std::string& path, const std::string& mark) {
  pty_harness::Options options;
  options.path = path;
  pty_harness::SetVariable(options.env, kMarkName, mark);
  return options;
}

TEST(ToneHelper, StartsAtTheFirstToneOnceAndIsGoneOnEveryWayOut) {
  struct Case {
    const char* label;
    std::function<void(pty_harness::PtyProgram&)> leave;
  };
  const std::vector<Case> cases = {
      {"Esc twice",
       [](pty_harness::PtyProgram& program) {
         program.Send("\x1b");
         ASSERT_TRUE(program.WaitForIdle());
         program.Send("\x1b");
       }},
      {"SIGTERM", [](pty_harness::PtyProgram& program) { program.Signal(SIGTERM); }},
      {"hang-up", [](pty_harness::PtyProgram& program) { program.HangUp(); }},
      {"SIGKILL", [](pty_harness::PtyProgram& program) { program.Signal(SIGKILL); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string mark = std::to_string(getpid()) + "-" + c.label;
    pty_harness::PtyProgram program(Marked(CALENDARIO_BINARY, mark));
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.SendAndWait("ott\r"));
    EXPECT_EQ(ProcessesWithMark(mark).size(), 1u) << "a helper before the first tone";
    for (int refused = 0; refused < 3; ++refused) {
      ASSERT_TRUE(program.SendAndWait("x"));  // a letter in the year field: the error tone
    }
    EXPECT_EQ(program.BellCount(), 0) << "the null device took the tones";
    EXPECT_EQ(ProcessesWithMark(mark).size(), 2u) << "one helper for every tone";
    const fs::path tasks = fs::path("/proc") / std::to_string(program.Pid()) / "task";
    EXPECT_EQ(std::distance(fs::directory_iterator(tasks), fs::directory_iterator()), 1)
        << "the program runs on one thread";
    c.leave(program);
    program.WaitForExit();
    EXPECT_TRUE(AllGone(mark)) << "the helper outlived the program";
  }
}

TEST(ToneHelper, WithoutTheHelperBesideItTheProgramRingsTheBell) {
  std::string pattern = (fs::temp_directory_path() / "calendario-alone-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path alone = fs::path(pattern) / "calendario";
  fs::copy_file(CALENDARIO_BINARY, alone);
  {
    const std::string mark = std::to_string(getpid()) + "-alone";
    pty_harness::PtyProgram program(Marked(alone.string(), mark));
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.SendAndWait("ott\r"));
    ASSERT_TRUE(program.SendAndWait("x"));
    EXPECT_EQ(program.BellCount(), 1);
    ASSERT_TRUE(program.SendAndWait("x"));
    EXPECT_EQ(program.BellCount(), 2);
    program.Signal(SIGTERM);
    program.WaitForExit();
    pty_harness::ExpectTerminalRestored(program);
  }
  fs::remove_all(pattern);
}

}  // namespace

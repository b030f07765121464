// The terminal device measured through a pseudo-terminal. Idle: the processor time (user +
// system, from /proc/<pid>/stat in clock ticks) the console demo uses over a few seconds of
// waiting for a key; the goal is none. Key round trip: one key sent, decoded, shown and the
// program idle again, with the bytes it sent to the terminal for it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "test_kit/pty_harness.h"

namespace {

constexpr auto kIdleTime = std::chrono::seconds(3);

pty_harness::Options DemoOptions() {
  pty_harness::Options options;
  options.path = CONSOLE_DEMO;
  return options;
}

// User plus system time of a process so far, in clock ticks (fields 14 and 15 of its stat).
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(stat, text);
  std::istringstream fields(text.substr(text.rfind(')') + 2));  // past "pid (name) "
  std::string field;
  long user = 0;
  long system = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14) {
      user = std::stol(field);
    } else if (number == 15) {
      system = std::stol(field);
    }
  }
  return user + system;
}

void BM_IdleProcessorTime(benchmark::State& state) {
  for (auto _ : state) {
    pty_harness::PtyProgram program(DemoOptions());
    if (!program.WaitForIdle()) {
      state.SkipWithError("the demo did not start");
      return;
    }
    const long before = CpuTicks(program.Pid());
    std::this_thread::sleep_for(kIdleTime);
    const long ticks = CpuTicks(program.Pid()) - before;
    const double seconds = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    state.counters["idle_cpu_ticks"] = static_cast<double>(ticks);
    state.counters["idle_cpu_percent"] =
        100.0 * seconds / std::chrono::duration<double>(kIdleTime).count();
    state.SetIterationTime(std::chrono::duration<double>(kIdleTime).count());
  }
}
BENCHMARK(BM_IdleProcessorTime)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_KeyRoundTrip(benchmark::State& state) {
  pty_harness::PtyProgram program(DemoOptions());
  if (!program.WaitForIdle()) {
    state.SkipWithError("the demo did not start");
    return;
  }
  const std::size_t start = program.Output().size();
  for (auto _ : state) {
    if (!program.SendAndWait("a")) {
      state.SkipWithError("the demo did not come back");
      return;
    }
  }
  state.counters["bytes_per_key"] = static_cast<double>(program.Output().size() - start) /
                                    static_cast<double>(state.iterations());
}
BENCHMARK(BM_KeyRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

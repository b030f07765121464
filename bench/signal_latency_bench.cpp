// The time from SIGTERM to the end of calendario, through the pseudo-terminal harness: with a
// hundred refused keys queued in the month field (each one a 0.11 s tone), and with output
// stalled (the terminal has stopped reading and the program is blocked writing a frame). The
// goal is 0.2 s for both. CALENDARIO_BENCH_BINARY runs another build of the program instead.
#include <benchmark/benchmark.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "test_kit/pty_harness.h"

namespace {

constexpr int kQueuedKeys = 100;
constexpr char kLeft[] = "\x1b[D";  // refused on the month field's first cell
// Long enough for the program to have read the keys and be working through them.
constexpr auto kBusy = std::chrono::milliseconds(300);
constexpr int kRuns = 5;

pty_harness::Options CalendarOptions() {
  pty_harness::Options options;
  const char* other = std::getenv("CALENDARIO_BENCH_BINARY");
  options.path = other != nullptr ? other : CALENDARIO_BINARY;
  return options;
}

enum class Stress { kKeysQueued, kOutputStalled };

void SigtermToExit(benchmark::State& state, Stress stress) {
  for (auto _ : state) {
    pty_harness::PtyProgram program(CalendarOptions());
    if (!program.WaitForIdle()) {
      state.SkipWithError("calendario did not start");
      return;
    }
    if (stress == Stress::kKeysQueued) {
      std::string keys;
      for (int i = 0; i < kQueuedKeys; ++i) {
        keys += kLeft;
      }
      program.Send(keys);
      std::this_thread::sleep_for(kBusy);
    } else if (!program.StallOutput()) {
      state.SkipWithError("the output never stalled");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    program.Signal(SIGTERM);
    // A stalled terminal stays stalled: nothing is read until the program has ended.
    const bool ended = stress == Stress::kOutputStalled ? program.WaitForEndUnread()
                                                        : (program.WaitForExit(), true);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const pty_harness::ExitStatus status = program.WaitForExit();
    if (!ended) {
      state.SkipWithError("calendario did not end");
      return;
    }
    if (status.exited || status.signal != SIGTERM) {
      state.SkipWithError("calendario did not end by SIGTERM");
      return;
    }
    state.SetIterationTime(took.count());
  }
}

void BM_SigtermWithKeysQueued(benchmark::State& state) {
  SigtermToExit(state, Stress::kKeysQueued);
}
BENCHMARK(BM_SigtermWithKeysQueued)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SigtermWithOutputStalled(benchmark::State& state) {
  SigtermToExit(state, Stress::kOutputStalled);
}
BENCHMARK(BM_SigtermWithOutputStalled)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

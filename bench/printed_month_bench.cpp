// A printed month as a whole process: `calendario ott 1582` beside `ncal 10 1582`, and a printed
// day with all its chronology, `calendario 26 feb 1266`, beside the month. Each is started with
// posix_spawn, its output read from a pipe to the end, and waited for, in turn, many times. All
// run without a terminal, in the C.UTF-8 locale, with TERM unset; each round of runs starts one
// program later than the round before, so that none is always the first. Prints one table: the
// median wall time and processor time of each, and the median of the rounds' ratios, the
// figures with a goal (the month at most ncal's cost, the day at most the month's), which a
// slow moment of the machine moves less than a ratio of medians.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/median.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::Median;

constexpr int kRuns = 1000;         // rounds of runs
constexpr int kWarmUpRuns = 20;     // rounds not counted: the page cache and the loader warm up
constexpr double kRatioGoal = 1.0;  // calendario's cost at most ncal's
// The day's cost at most the month's: the two cost the same but for their text, so the median
// of their ratios lies at 1.0 give or take the machine's noise, which the margin allows.
constexpr double kDayRatioGoal = 1.02;
constexpr int kPrograms = 3;

struct Program {
  const char* name;
  std::vector<const char*> argv;
};

struct Run {
  double milliseconds = 0.0;
  double processorMilliseconds = 0.0;
  std::size_t bytes = 0;
  bool ok = false;
};

double Milliseconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Starts program with its output on a pipe, reads the pipe to its end and waits for it.
Run RunOnce(const Program& program) {
  Run run;
  int out[2];
  if (pipe(out) != 0) {
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  char* env[] = {const_cast<char*>("LANG=C.UTF-8"), const_cast<char*>("PATH=/usr/bin:/bin"),
                 nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.argv[0], &actions, nullptr,
                                  const_cast<char* const*>(program.argv.data()), env);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  char buffer[8192];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    run.bytes += static_cast<std::size_t>(n);
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  run.processorMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.bytes > 0;
  return run;
}

}  // namespace

int main() {
  const Program programs[] = {
      {"calendario ott 1582", {CALENDARIO_BINARY, "ott", "1582", nullptr}},
      {"ncal 10 1582", {NCAL_BINARY, "10", "1582", nullptr}},
      {"calendario 26 feb 1266", {CALENDARIO_BINARY, "26", "feb", "1266", nullptr}},
  };
  std::vector<double> times[kPrograms];
  std::vector<double> processor[kPrograms];
  std::vector<double> ratios;
  std::vector<double> processorRatios;
  std::vector<double> dayRatios;
  for (int i = 0; i < kWarmUpRuns + kRuns; ++i) {
    Run runs[kPrograms];
    for (int turn = 0; turn < kPrograms; ++turn) {
      const int p = (i + turn) % kPrograms;
      runs[p] = RunOnce(programs[p]);
      if (!runs[p].ok) {
        std::fprintf(stderr, "printed_month_bench: %s did not print and end with 0\n",
                     programs[p].name);
        return 1;
      }
    }
    if (i < kWarmUpRuns) {
      continue;
    }
    for (int p = 0; p < kPrograms; ++p) {
      times[p].push_back(runs[p].milliseconds);
      processor[p].push_back(runs[p].processorMilliseconds);
    }
    ratios.push_back(runs[0].milliseconds / runs[1].milliseconds);
    dayRatios.push_back(runs[2].milliseconds / runs[0].milliseconds);
    if (runs[1].processorMilliseconds > 0.0) {
      processorRatios.push_back(runs[0].processorMilliseconds / runs[1].processorMilliseconds);
    }
  }
  const double ratio = Median(ratios);
  const double processorRatio = Median(processorRatios);
  const double dayRatio = Median(dayRatios);
  std::printf("%-52s %10s %-4s %-7s %s\n", "figure (median of runs, in turn)", "value", "unit",
              "goal", "met");
  for (int p = 0; p < kPrograms; ++p) {
    std::printf("%-52s %10.3f %-4s\n", (std::string(programs[p].name) + ": wall time").c_str(),
                Median(times[p]), "ms");
    std::printf("%-52s %10.3f %-4s\n", (std::string(programs[p].name) + ": processor time").c_str(),
                Median(processor[p]), "ms");
  }
  std::printf("%-52s %10.3f %-4s <= %-4g %s\n", "wall time, calendario / ncal (median of rounds)",
              ratio, "x", kRatioGoal, ratio <= kRatioGoal ? "yes" : "NO");
  std::printf("%-52s %10.3f %-4s\n", "processor time, calendario / ncal (median of rounds)",
              processorRatio, "x");
  std::printf("%-52s %10.3f %-4s <= %-4g %s\n", "wall time, day / month (median of rounds)",
              dayRatio, "x", kDayRatioGoal, dayRatio <= kDayRatioGoal ? "yes" : "NO");
  std::printf("runs: %d rounds, after %d rounds to warm up\n", kRuns, kWarmUpRuns);
  return ratio <= kRatioGoal && dayRatio <= kDayRatioGoal ? 0 : 1;
}

// The printed forms as whole processes, each beside a yardstick: `calendario ott 1582` beside a
// static "hello" (the floor of any process) and beside `ncal 10 1582`, under LANG=C and
// C.UTF-8; the year `calendario 2025` beside `ncal 2025`; the three months `calendario -3`
// beside `cal -3`; the day `calendario 4 ott 1582`
// beside `date -d 1582-10-04`; and a day with all its chronology, `calendario 26 feb 1266`,
// beside the month, which it should cost no more than (the two differ only in their text, so
// the median of their ratios lies at 1.0 give or take the machine's noise, which its goal of
// 1.02 allows). Each is started with posix_spawn, its output read from a pipe to
// the end, and waited for, in turn, many times, without a terminal and with TERM unset; each
// pair of runs takes the two in the other order than the pair before, so that neither is always
// the first. Prints one table: for each comparison the median wall time and processor time of
// each, and the median of the pairs' ratios, the figure with a goal, which a slow moment of the
// machine moves less than a ratio of medians.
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

constexpr int kRuns = 1000;      // pairs of runs for each comparison
constexpr int kWarmUpRuns = 20;  // pairs not counted: the page cache and the loader warm up

struct Program {
  const char* name;
  std::vector<const char*> argv;
};

// calendario's run beside a yardstick's, in one locale, with the most the ratio may be.
struct Comparison {
  Program calendario;
  Program yardstick;
  const char* locale;
  double goal;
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
Run RunOnce(const Program& program, const char* locale) {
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
  std::string language = std::string("LANG=") + locale;
  char* env[] = {language.data(), const_cast<char*>("PATH=/usr/bin:/bin"), nullptr};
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

// Runs a comparison's pairs and prints its lines; false where a run failed or the goal is not
// met.
bool Compare(const Comparison& comparison) {
  const Program* programs[] = {&comparison.calendario, &comparison.yardstick};
  std::vector<double> times[2];
  std::vector<double> processor[2];
  std::vector<double> ratios;
  for (int i = 0; i < kWarmUpRuns + kRuns; ++i) {
    Run runs[2];
    for (int turn = 0; turn < 2; ++turn) {
      const int p = (i + turn) % 2;
      runs[p] = RunOnce(*programs[p], comparison.locale);
      if (!runs[p].ok) {
        std::fprintf(stderr, "printed_month_bench: %s did not print and end with 0\n",
                     programs[p]->name);
        return false;
      }
    }
    if (i < kWarmUpRuns) {
      continue;
    }
    for (int p = 0; p < 2; ++p) {
      times[p].push_back(runs[p].milliseconds);
      processor[p].push_back(runs[p].processorMilliseconds);
    }
    ratios.push_back(runs[0].milliseconds / runs[1].milliseconds);
  }
  const std::string where = std::string(" (LANG=") + comparison.locale + ")";
  for (int p = 0; p < 2; ++p) {
    std::printf("%-58s %8.3f %-4s\n", (programs[p]->name + where + ": wall").c_str(),
                Median(times[p]), "ms");
    std::printf("%-58s %8.3f %-4s\n", (programs[p]->name + where + ": processor").c_str(),
                Median(processor[p]), "ms");
  }
  const double ratio = Median(ratios);
  const bool met = ratio <= comparison.goal;
  std::printf("%-58s %8.3f %-4s <= %-4g %s\n",
              (std::string("  wall, ") + programs[0]->name + " / " + programs[1]->name).c_str(),
              ratio, "x", comparison.goal, met ? "yes" : "NO");
  return met;
}

}  // namespace

int main() {
  const Program month = {"calendario ott 1582", {CALENDARIO_BINARY, "ott", "1582", nullptr}};
  const Program hello = {"static hello", {STATIC_HELLO_BINARY, nullptr}};
  const Program ncalMonth = {"ncal 10 1582", {NCAL_BINARY, "10", "1582", nullptr}};
  const Program year = {"calendario 2025", {CALENDARIO_BINARY, "2025", nullptr}};
  const Program ncalYear = {"ncal 2025", {NCAL_BINARY, "2025", nullptr}};
  const Program day = {"calendario 4 ott 1582", {CALENDARIO_BINARY, "4", "ott", "1582", nullptr}};
  const Program date = {"date -d 1582-10-04", {DATE_BINARY, "-d", "1582-10-04", nullptr}};
  const Program chronologyDay = {"calendario 26 feb 1266",
                                 {CALENDARIO_BINARY, "26", "feb", "1266", nullptr}};
  const Program threeMonths = {"calendario -3", {CALENDARIO_BINARY, "-3", nullptr}};
  const Program calThree = {"cal -3", {CAL_BINARY, "-3", nullptr}};
  const Comparison comparisons[] = {
      {month, hello, "C", 1.25},
      {month, hello, "C.UTF-8", 1.25},
      {month, ncalMonth, "C", 0.6},
      {month, ncalMonth, "C.UTF-8", 0.6},
      {year, ncalYear, "C.UTF-8", 0.6},
      {day, date, "C", 0.6},
      {day, date, "C.UTF-8", 0.6},
      {chronologyDay, month, "C.UTF-8", 1.02},
      {threeMonths, calThree, "C.UTF-8", 1.0},
  };
  std::printf("%-58s %8s %-4s %-7s %s\n", "figure (median of runs, in turn)", "value", "unit",
              "goal", "met");
  bool allMet = true;
  for (const Comparison& comparison : comparisons) {
    allMet = Compare(comparison) && allMet;
  }
  std::printf("runs: %d pairs for each comparison, after %d pairs to warm up\n", kRuns,
              kWarmUpRuns);
  return allMet ? 0 : 1;
}

// The calendar arithmetic against libnova over the whole range, every day from 1 January
// 4713 BC to 31 December 3000, in one run: DateToJulianDay against ln_get_julian_day, and
// JulianDayToDate against ln_get_date with its date written into the same 9-character text by
// snprintf. One iteration is one pass over the range; each benchmark reports ns per call, and
// the run ends with the two ratios and their goals (at most 1.0 and 0.35). libnova is only a
// yardstick for speed: it is ten days off for 4 October 1582, for one.
#include <benchmark/benchmark.h>
#include <libnova/julian_day.h>
#include <libnova/ln_types.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "calendar_math/calendar_math.h"

namespace {

using calendar_math::DateText;
using calendar_math::JulianDay;

constexpr std::int32_t kDays = 2817152 + 1;  // day numbers 0 to 2817152
constexpr double kGoalToJulianDay = 1.0;
constexpr double kGoalToDate = 0.35;

struct CivilDate {
  std::int16_t day, month, year;
};

// Every day of the range, in the three forms that the two libraries take.
struct Range {
  std::vector<JulianDay> julian_days;
  std::vector<CivilDate> dates;
  std::vector<ln_date> nova_dates;

  Range() {
    julian_days.reserve(kDays);
    dates.reserve(kDays);
    nova_dates.reserve(kDays);
    for (std::int32_t n = 0; n < kDays; ++n) {
      const JulianDay jd = static_cast<double>(n) - 0.5;
      const DateText text = calendar_math::JulianDayToDate(jd);
      const CivilDate date{static_cast<std::int16_t>(std::stoi(text.substr(7, 2))),
                           static_cast<std::int16_t>(std::stoi(text.substr(5, 2))),
                           static_cast<std::int16_t>(std::stoi(text.substr(0, 5)))};
      julian_days.push_back(jd);
      dates.push_back(date);
      nova_dates.push_back(ln_date{date.year, date.month, date.day, 0, 0, 0.0});
    }
  }
};

const Range& TheRange() {
  static const Range range;
  return range;
}

void SetCallCounter(benchmark::State& state) {
  state.counters["per_call"] = benchmark::Counter(
      kDays, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DateToJulianDay(benchmark::State& state) {
  const std::vector<CivilDate>& dates = TheRange().dates;
  for (auto _ : state) {
    for (const CivilDate& d : dates) {
      benchmark::DoNotOptimize(calendar_math::DateToJulianDay(d.day, d.month, d.year));
    }
  }
  SetCallCounter(state);
}

void BM_LibnovaGetJulianDay(benchmark::State& state) {
  std::vector<ln_date> dates = TheRange().nova_dates;  // ln_get_julian_day takes a non-const
  for (auto _ : state) {
    for (ln_date& d : dates) {
      benchmark::DoNotOptimize(ln_get_julian_day(&d));
    }
  }
  SetCallCounter(state);
}

void BM_JulianDayToDate(benchmark::State& state) {
  const std::vector<JulianDay>& days = TheRange().julian_days;
  for (auto _ : state) {
    for (JulianDay jd : days) {
      DateText text = calendar_math::JulianDayToDate(jd);
      benchmark::DoNotOptimize(text.data());
    }
  }
  SetCallCounter(state);
}

void BM_LibnovaGetDateWithText(benchmark::State& state) {
  const std::vector<JulianDay>& days = TheRange().julian_days;
  for (auto _ : state) {
    for (JulianDay jd : days) {
      ln_date date;
      ln_get_date(jd, &date);
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%5d%2d%2d", date.years, date.months, date.days);
      DateText text(buffer, 9);
      benchmark::DoNotOptimize(text.data());
    }
  }
  SetCallCounter(state);
}

// Five passes each, of which the console shows the aggregates; the ratios take the medians.
constexpr int kRepetitions = 5;
BENCHMARK(BM_DateToJulianDay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_LibnovaGetJulianDay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_JulianDayToDate)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_LibnovaGetDateWithText)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->DisplayAggregatesOnly(true);

// The console report, then the median ns per call and the two ratios against their goals.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((single || median) && !run.error_occurred) {
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ns_per_call_[run.run_name.function_name] = seconds * 1e9 / kDays;
      }
    }
  }

  void Summarise() const {
    std::printf("\n%-28s %10s\n", "median ns per call", "ns");
    for (const auto& [name, ns] : ns_per_call_) {
      std::printf("%-28s %10.2f\n", name.c_str(), ns);
    }
    Ratio("DateToJulianDay / ln_get_julian_day", "BM_DateToJulianDay", "BM_LibnovaGetJulianDay",
          kGoalToJulianDay);
    Ratio("JulianDayToDate / ln_get_date + snprintf", "BM_JulianDayToDate",
          "BM_LibnovaGetDateWithText", kGoalToDate);
  }

 private:
  void Ratio(const char* label, const std::string& ours, const std::string& theirs,
             double goal) const {
    const auto a = ns_per_call_.find(ours);
    const auto b = ns_per_call_.find(theirs);
    if (a == ns_per_call_.end() || b == ns_per_call_.end() || b->second <= 0.0) {
      return;
    }
    const double ratio = a->second / b->second;
    std::printf("%-42s %6.3fx (goal <= %.2fx: %s)\n", label, ratio, goal,
                ratio <= goal ? "met" : "missed");
  }

  std::map<std::string, double> ns_per_call_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  TheRange();  // built before the first measurement
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Summarise();
  benchmark::Shutdown();
  return 0;
}

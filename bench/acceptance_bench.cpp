// calendario measured as a person runs it, through the pseudo-terminal harness, on an 80x25
// xterm-256color window in a UTF-8 locale: start-up to the first complete frame and peak memory
// beside a minimal ncursesw program (run alternately, so that both see the same machine), the bytes
// of the first paint and of each key beside the fewest that draw the same (FewestBytes), the time
// each key costs and its processor time beside a minimal ncursesw program that echoes keys, in two
// rounds: beside the echo as it is, and beside the echo resting after each key as calendario's
// field editor does (in each round the keys go to both programs in turn), the lag after keys typed
// at a held-down key's repeat rate, and the processor time used while the form waits. Prints one
// table: each figure, its goal, and whether it is met. Times are medians over the runs.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/median.h"
#include "console/terminal/terminal_idle_mark.h"
#include "test_kit/pty_harness.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using bench::Median;

// The program measured: the build's own calendario, or another build of it named as the first
// argument ("" for the own), to compare the two. A second argument "start" measures the
// start-up alone, "keys" the keys and the lag alone.
const char* calendario = CALENDARIO_BINARY;

constexpr int kStartRuns = 30;
// Start-up against the minimal ncursesw program: time to the first frame, and peak memory.
constexpr double kStartTimeGoal = 0.8;
constexpr double kPeakMemoryGoal = 0.75;
// Bytes against the fewest that draw the same (FewestBytes): the first paint, a month shown;
// and the most a digit or a cursor move may take.
constexpr double kFirstPaintGoal = 1.1;
constexpr double kMonthBytesGoal = 1.3;
constexpr double kKeyBytesGoal = 24;
constexpr int kKeyRuns = 40;
constexpr int kMonthRuns = 20;
constexpr auto kIdleTime = std::chrono::seconds(10);
// The field editor's pause after every key, a sixty-fourth note at 120 quarter notes a minute.
constexpr Milliseconds kKeyPause{31.25};
// Keys typed as a held-down key repeats them.
constexpr double kKeysPerSecond = 30.0;
constexpr std::chrono::duration<double> kKeyInterval{1.0 / kKeysPerSecond};
constexpr int kLagRuns = 3;
constexpr double kLagGoalSeconds = 0.3;
// Processor time per key against the minimal key echo that rests after each key as the field
// editor does (so that both wake twice per key: for the key, and at the end of its rest): a
// digit or a move, and the Enter that shows a month, also when it ends a tone. The plain echo
// wakes once; the ratio to it is shown beside, with no goal of its own.
constexpr double kKeyProcessorGoal = 1.1;
constexpr double kMonthProcessorGoal = 1.3;
// When the Enter that ends a tone comes after the era typed into its one cell: the tone starts
// after the key pause and has sounded for a moment then.
constexpr auto kIntoTheTone = std::chrono::milliseconds(45);

constexpr char kLeft[] = "\x1b[D";
// Left as the terminal sends it in keypad mode, the one form that the minimal key echo's
// terminal description names.
constexpr char kKeypadLeft[] = "\x1bOD";
constexpr char kEsc[] = "\x1b";
constexpr char kEnter[] = "\r";

pty_harness::Options Options(const char* path) {
  pty_harness::Options options;
  options.path = path;
  return options;
}

double Largest(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// The bytes of output from from on that the program wrote for the screen: the idle marks,
// which only a test run writes, left out.
std::size_t ScreenBytes(const std::string& output, std::size_t from) {
  std::size_t bytes = 0;
  const std::string prefix = console::kIdleMarkPrefix;
  const std::string end = console::kIdleMarkEnd;
  while (from < output.size()) {
    const std::size_t mark = output.find(prefix, from);
    if (mark == std::string::npos) {
      return bytes + output.size() - from;
    }
    bytes += mark - from;
    const std::size_t markEnd = output.find(end, mark);
    from = markEnd == std::string::npos ? output.size() : markEnd + end.size();
  }
  return bytes;
}

// The screen as the terminal shows it, and its cursor.
struct Shown {
  std::vector<pty_harness::ScreenCell> cells;  // row by row, 25 x 80
  int cursorRow = 1;
  int cursorColumn = 1;
};

Shown Snapshot(const pty_harness::PtyProgram& program) {
  Shown shown{{}, program.CursorRow(), program.CursorColumn()};
  for (int row = 1; row <= program.Rows(); ++row) {
    for (int column = 1; column <= program.Columns(); ++column) {
      shown.cells.push_back(program.Cell(row, column));
    }
  }
  return shown;
}

bool SameLook(const pty_harness::ScreenCell& a, const pty_harness::ScreenCell& b) {
  return a.glyph == b.glyph && a.foreground == b.foreground && a.background == b.background &&
         a.bold == b.bold && a.reverse == b.reverse && a.underline == b.underline;
}

std::size_t Digits(int value) {
  return std::to_string(value).size();
}

// The bytes of xterm's moves, counted from 1: an address, and a move by a count (one step of
// "\b", "\n" or "\r" is a byte; one step right "\e[C").
std::size_t AddressBytes(int row, int column) {
  return 4 + Digits(row) + Digits(column);
}
std::size_t Horizontal(int from, int to) {
  if (from == to) {
    return 0;
  }
  const int steps = std::abs(to - from);
  std::size_t best = 3 + Digits(to);  // hpa
  if (to == 1) {
    best = 1;  // cr
  }
  if (to < from && steps <= 3) {
    best = std::min<std::size_t>(best, static_cast<std::size_t>(steps));
  }
  return std::min(best, 3 + (steps > 1 ? Digits(steps) : 0));
}
std::size_t MoveBytes(int fromRow, int fromColumn, int row, int column) {
  if (fromRow == row) {
    return Horizontal(fromColumn, column);
  }
  const int down = row - fromRow;
  const std::size_t vertical =
      down > 0 && down <= 3 ? static_cast<std::size_t>(down) : 3 + Digits(std::abs(down));
  return std::min({AddressBytes(row, column), vertical + Horizontal(fromColumn, column),
                   1 + vertical + Horizontal(1, column)});
}
// The bytes of the SGR that changes from pen to wanted (both as cells; an empty glyph marks a
// pen not known).
std::size_t PenBytes(const pty_harness::ScreenCell& pen, const pty_harness::ScreenCell& wanted) {
  const bool known = !pen.glyph.empty();
  const bool foreground = !known || pen.foreground != wanted.foreground;
  const bool background = !known || pen.background != wanted.background;
  if (!foreground && !background) {
    return 0;
  }
  return 3 + (foreground ? 2 : 0) + (background ? 2 : 0) + (foreground && background ? 1 : 0);
}

// The fewest bytes that bring the terminal from what it showed (before) to after, in a model
// of xterm's sequences: each cell that differs written once in reading order, its colours set
// where they change, the cheapest of xterm's moves between cells or the gap's own bytes where
// they are fewer, and the cursor put where after has it. With no before, the first paint: the
// start of the screen (alternate screen, keypad, hidden cursor: 31 bytes), colours and one
// clear in the look of after's commonest blank, then every cell unlike that blank.
double FewestBytes(const Shown* before, const Shown& after, int columns) {
  constexpr std::size_t kScreenStart = 31;
  constexpr std::size_t kClear = 7;  // ESC [ H ESC [ 2 J
  std::size_t bytes = 0;
  pty_harness::ScreenCell pen;  // not known
  pty_harness::ScreenCell cleared;
  int row = 1;
  int column = 1;
  if (before == nullptr) {
    std::map<std::pair<int, int>, int> blanks;
    for (const pty_harness::ScreenCell& cell : after.cells) {
      if (cell.glyph == " ") {
        ++blanks[{cell.foreground, cell.background}];
      }
    }
    const auto most = std::max_element(blanks.begin(), blanks.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    cleared.glyph = " ";
    if (most != blanks.end()) {
      cleared.foreground = most->first.first;
      cleared.background = most->first.second;
    }
    bytes += kScreenStart + PenBytes(pen, cleared) + kClear;
    pen = cleared;
  } else {
    row = before->cursorRow;
    column = before->cursorColumn;
  }
  int gapStart = 0;  // the column after the last cell written on this row, or 0
  for (std::size_t at = 0; at < after.cells.size(); ++at) {
    const pty_harness::ScreenCell& cell = after.cells[at];
    const int cellRow = static_cast<int>(at) / columns + 1;
    const int cellColumn = static_cast<int>(at) % columns + 1;
    if (cellRow != row) {
      gapStart = 0;
    }
    const bool differs =
        before == nullptr ? !SameLook(cell, cleared) : !SameLook(cell, before->cells[at]);
    if (!differs) {
      continue;
    }
    std::size_t move = MoveBytes(row, column, cellRow, cellColumn);
    if (gapStart > 0 && cellRow == row) {
      std::size_t gap = 0;
      bool alike = true;
      for (int between = gapStart; between < cellColumn; ++between) {
        const pty_harness::ScreenCell& over =
            after.cells[static_cast<std::size_t>((cellRow - 1) * columns + between - 1)];
        alike = alike && PenBytes(pen, over) == 0;
        gap += over.glyph.size();
      }
      if (alike) {
        move = std::min(move, gap);
      }
    }
    bytes += move + PenBytes(pen, cell) + cell.glyph.size();
    pen = cell;
    row = cellRow;
    column = cellColumn + 1;
    gapStart = column;
  }
  bytes += MoveBytes(row, column, after.cursorRow, after.cursorColumn);
  return static_cast<double>(bytes);
}

struct Row {
  std::string figure;
  double value;
  std::string unit;
  std::string goal;
  bool met;
};

std::vector<Row> rows;

void Report(const std::string& figure, double value, const std::string& unit,
            const std::string& goal, bool met) {
  rows.push_back({figure, value, unit, goal, met});
}

// A figure whose goal is at most goal: the goal as the table shows it, and whether it is met.
void ReportAtMost(const std::string& figure, double value, const std::string& unit, double goal) {
  char text[32];
  std::snprintf(text, sizeof text, "<= %g", goal);
  Report(figure, value, unit, text, value <= goal);
}

bool Check(const ::testing::AssertionResult& result) {
  if (!result) {
    std::fprintf(stderr, "acceptance_bench: %s\n", result.message());
  }
  return static_cast<bool>(result);
}

// The anonymous memory (heap, stack, written data: what the program itself holds, apart from
// the code and read-only pages it shares) of a running process, in KiB.
double AnonymousKib(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string name; rollup >> name;) {
    double kib = 0.0;
    if (name == "Anonymous:" && rollup >> kib) {
      return kib;
    }
  }
  return 0.0;
}

// One start: the time to the first idle mark, the bytes until then, the anonymous memory then,
// and the peak resident size once a key has ended it.
struct Start {
  double milliseconds = 0.0;
  double bytes = 0.0;
  double fewest = 0.0;
  double anonymousKib = 0.0;
  double peakKib = 0.0;
};

bool RunStart(const char* path, const char* quitKey, Start& start) {
  const Clock::time_point begin = Clock::now();
  pty_harness::PtyProgram program(Options(path));
  if (!Check(program.WaitForIdle())) {
    return false;
  }
  start.milliseconds = Milliseconds(Clock::now() - begin).count();
  start.bytes = static_cast<double>(ScreenBytes(program.Output(), 0));
  start.fewest = FewestBytes(nullptr, Snapshot(program), program.Columns());
  start.anonymousKib = AnonymousKib(program.Pid());
  program.Send(quitKey);
  const pty_harness::ExitStatus status = program.WaitForExit();
  start.peakKib = static_cast<double>(program.Usage().ru_maxrss);
  return status.exited && status.code == 0;
}

void MeasureStart() {
  struct Measured {
    const char* name;
    const char* path;
    const char* quitKey;
    std::vector<double> times;
    std::vector<double> peaks;
    std::vector<double> anonymous;
    std::vector<double> bytes;
    std::vector<double> fewest;
  };
  Measured programs[] = {
      {"calendario", calendario, kEsc, {}, {}, {}, {}, {}},
      {"minimal ncursesw", MINIMAL_PAINT_BINARY, "q", {}, {}, {}, {}, {}},
      {"minimal ncursesw + libstdc++", MINIMAL_PAINT_CXX_BINARY, "q", {}, {}, {}, {}, {}}};
  for (int run = 0; run < kStartRuns; ++run) {
    for (Measured& measured : programs) {
      Start start;
      if (!RunStart(measured.path, measured.quitKey, start)) {
        std::fprintf(stderr, "acceptance_bench: %s did not start and end\n", measured.name);
        return;
      }
      measured.times.push_back(start.milliseconds);
      measured.peaks.push_back(start.peakKib);
      measured.anonymous.push_back(start.anonymousKib);
      measured.bytes.push_back(start.bytes);
      measured.fewest.push_back(start.fewest);
    }
  }
  for (const Measured& measured : programs) {
    Report(std::string("start to first frame, ") + measured.name, Median(measured.times), "ms", "",
           true);
  }
  const double timeRatio = Median(programs[0].times) / Median(programs[1].times);
  ReportAtMost("  ratio calendario / minimal", timeRatio, "x", kStartTimeGoal);
  for (const Measured& measured : programs) {
    Report(std::string("peak RSS, ") + measured.name, Median(measured.peaks), "KiB", "", true);
  }
  const double peakRatio = Median(programs[0].peaks) / Median(programs[1].peaks);
  ReportAtMost("  ratio calendario / minimal", peakRatio, "x", kPeakMemoryGoal);
  for (const Measured& measured : programs) {
    Report(std::string("anonymous memory at first frame, ") + measured.name,
           Median(measured.anonymous), "KiB", "", true);
  }
  const double firstPaint = Largest(programs[0].bytes);
  const double fewest = Median(programs[0].fewest);
  Report("first paint, calendario (largest)", firstPaint, "bytes", "", true);
  Report("first paint, the fewest bytes that draw it", fewest, "bytes", "", true);
  ReportAtMost("  ratio to the fewest", firstPaint / fewest, "x", kFirstPaintGoal);
}

// What one key costs: wall time from its write to the next idle mark less the key pause,
// processor time, and screen bytes.
struct KeyCosts {
  std::vector<double> wall;
  std::vector<double> processor;
  std::vector<double> bytes;
  std::vector<double> fewest;  // the fewest bytes for the same change (FewestBytes)
};

bool TimeKey(pty_harness::PtyProgram& program, const char* key, KeyCosts& costs,
             Milliseconds pause = kKeyPause) {
  const Shown before = Snapshot(program);
  const std::size_t from = program.Output().size();
  const std::chrono::nanoseconds usedBefore = program.ProcessorTime();
  const Clock::time_point begin = Clock::now();
  program.Send(key);
  if (!Check(program.WaitForNextIdleMark())) {
    return false;
  }
  costs.wall.push_back((Milliseconds(Clock::now() - begin) - pause).count());
  costs.processor.push_back(Milliseconds(program.ProcessorTime() - usedBefore).count());
  costs.bytes.push_back(static_cast<double>(ScreenBytes(program.Output(), from)));
  costs.fewest.push_back(FewestBytes(&before, Snapshot(program), program.Columns()));
  return true;
}

// The largest ratio of a key's bytes to the fewest for the same change.
double LargestByteRatio(const KeyCosts& costs) {
  double largest = 0.0;
  for (std::size_t i = 0; i < costs.bytes.size() && i < costs.fewest.size(); ++i) {
    largest = std::max(largest, costs.bytes[i] / std::max(1.0, costs.fewest[i]));
  }
  return largest;
}

// The keys of one round: calendario's digits, moves and months, and the same keys as the
// yardstick echo program costs them.
struct KeyRound {
  KeyCosts digit;
  KeyCosts left;
  KeyCosts month;
  KeyCosts monthEndingTone;
  KeyCosts yardstick;
};

// A fresh calendario beside the echo program started with yardstick, each key sent to one and
// then the other, so that both see the same machine; yardstickPause is the echo's rest.
bool RunKeyRound(const pty_harness::Options& yardstick, Milliseconds yardstickPause,
                 KeyRound& round) {
  pty_harness::PtyProgram program(Options(calendario));
  pty_harness::PtyProgram echo(yardstick);
  if (!Check(program.WaitForIdle()) || !Check(program.SendAndWait("ott\r")) ||
      !Check(echo.WaitForIdle())) {
    return false;
  }
  // In the year field: a digit on the first cell, then Left back to it, over and over; the
  // cursor never reaches the last cell, where a typed digit would sound the error tone.
  constexpr char kDigits[] = "1928";
  for (int run = 0; run < kKeyRuns; ++run) {
    const char typed[] = {kDigits[run % 4], '\0'};
    if (!TimeKey(program, typed, round.digit) ||
        !TimeKey(echo, typed, round.yardstick, yardstickPause) ||
        !TimeKey(program, kLeft, round.left) ||
        !TimeKey(echo, kKeypadLeft, round.yardstick, yardstickPause)) {
      return false;
    }
  }
  // Accepting a month: Enter in the era field draws the title and the grid. A different year
  // each time, typed beforehand, so that the grid really changes.
  constexpr const char* kYears[] = {"1582", "2024", "1999", "2000", "1776",
                                    "1900", "2100", "1066", "1492", "2500"};
  if (!Check(program.SendAndWait(kEsc))) {  // back to the month field
    return false;
  }
  for (int run = 0; run < kMonthRuns; ++run) {
    const std::string year = kYears[run % 10];
    if (!Check(program.SendAndWait("\r" + year + "\r")) || !TimeKey(program, "\r", round.month) ||
        !Check(program.WaitForIdle()) || !TimeKey(echo, kEnter, round.yardstick, yardstickPause)) {
      return false;
    }
  }
  // The same Enter while a tone sounds: the era typed into its one cell sounds it (the cursor
  // would pass the field's end), and the Enter ends it.
  for (int run = 0; run < kMonthRuns; ++run) {
    const std::string year = kYears[run % 10];
    if (!Check(program.SendAndWait("\r" + year + "\r"))) {
      return false;
    }
    program.Send("D");
    program.ReadOutputFor(kIntoTheTone);
    if (!TimeKey(program, "\r", round.monthEndingTone) || !Check(program.WaitForIdle()) ||
        !TimeKey(echo, kEnter, round.yardstick, yardstickPause)) {
      return false;
    }
  }
  return true;
}

// The key's figures from the round beside the plain echo (time, bytes, processor time beside
// it) and from the round beside the resting echo (processor time, held to at most
// processorGoal times the resting echo's). Bytes are held to at most byteGoal, or (with a
// ratio goal) to at most ratioGoal times the fewest for the same change.
void ReportKey(const std::string& what, const KeyCosts& plain, double plainEcho,
               const KeyCosts& resting, double restingEcho, double processorGoal, double byteGoal,
               double ratioGoal) {
  const double wall = Median(plain.wall);
  const double bytes = Largest(plain.bytes);
  Report(what + ": write to idle less key pause", wall, "ms", "< 1", wall < 1.0);
  Report(what + ": processor time, plain round", Median(plain.processor), "ms", "", true);
  Report("  ratio to the plain key echo", Median(plain.processor) / plainEcho, "x", "", true);
  Report(what + ": processor time, resting round", Median(resting.processor), "ms", "", true);
  ReportAtMost("  ratio to the resting key echo", Median(resting.processor) / restingEcho, "x",
               processorGoal);
  if (ratioGoal > 0.0) {
    Report(what + ": bytes sent (largest)", bytes, "bytes", "", true);
    Report(what + ": the fewest bytes (largest)", Largest(plain.fewest), "bytes", "", true);
    ReportAtMost("  ratio to the fewest (largest)", LargestByteRatio(plain), "x", ratioGoal);
  } else {
    ReportAtMost(what + ": bytes sent (largest)", bytes, "bytes", byteGoal);
  }
}

// The processor time one wake-up from a rest as long as the key pause costs on this machine, in
// a thread that does nothing else: what the resting echo and calendario pay once more per key
// than the plain echo.
double WakeUpFromRest() {
  constexpr int kRests = 50;
  const auto used = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return Milliseconds(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
  };
  const Milliseconds before = used();
  for (int rest = 0; rest < kRests; ++rest) {
    std::this_thread::sleep_for(kKeyPause);
  }
  return (used() - before).count() / kRests;
}

// Two rounds: beside the plain echo, and beside the echo that rests after each key; each round
// its own, so that one echo's rests do not lengthen the idle times the other round measures.
void MeasureKeys() {
  pty_harness::Options restingEcho = Options(MINIMAL_ECHO_BINARY);
  restingEcho.args = {"rest"};
  KeyRound plain;
  KeyRound resting;
  if (!RunKeyRound(Options(MINIMAL_ECHO_BINARY), Milliseconds(0), plain) ||
      !RunKeyRound(restingEcho, kKeyPause, resting)) {
    return;
  }
  const double plainKey = Median(plain.yardstick.processor);
  const double restingKey = Median(resting.yardstick.processor);
  Report("minimal ncursesw key echo: processor time per key", plainKey, "ms", "", true);
  Report("the same, resting after each key: processor time per key", restingKey, "ms", "", true);
  Report("one wake-up from a 31.25 ms rest: processor time", WakeUpFromRest(), "ms", "", true);
  ReportKey("digit in the year field", plain.digit, plainKey, resting.digit, restingKey,
            kKeyProcessorGoal, kKeyBytesGoal, 0.0);
  ReportKey("cursor move (Left)", plain.left, plainKey, resting.left, restingKey, kKeyProcessorGoal,
            kKeyBytesGoal, 0.0);
  ReportKey("accepting a month (title and grid)", plain.month, plainKey, resting.month, restingKey,
            kMonthProcessorGoal, 0.0, kMonthBytesGoal);
  ReportKey("accepting a month as it ends a tone", plain.monthEndingTone, plainKey,
            resting.monthEndingTone, restingKey, kMonthProcessorGoal, 0.0, kMonthBytesGoal);
}

// Sends keys at kKeysPerSecond, each at its own time counted from the first, reading what the
// program writes in between; returns once the last has been sent.
void TypeAtRepeatRate(pty_harness::PtyProgram& program, const std::vector<std::string>& keys) {
  const Clock::time_point begin = Clock::now();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto due =
        begin + std::chrono::duration_cast<Clock::duration>(kKeyInterval * static_cast<double>(i));
    program.ReadOutputFor(due - Clock::now());
    program.Send(keys[i]);
  }
}

std::vector<std::string> Repeated(const std::vector<std::string>& keys, int times) {
  std::vector<std::string> all;
  for (int time = 0; time < times; ++time) {
    all.insert(all.end(), keys.begin(), keys.end());
  }
  return all;
}

// Holding Left on the month field's first cell for 3 s (each one refused with the error tone),
// then a letter: seconds from the letter's write until it has been handled and shown.
bool LagAfterHeldLeft(double& seconds) {
  pty_harness::PtyProgram program(Options(calendario));
  if (!Check(program.WaitForIdle())) {
    return false;
  }
  std::vector<std::string> keys = Repeated({kLeft}, static_cast<int>(3 * kKeysPerSecond));
  keys.emplace_back("g");
  TypeAtRepeatRate(program, keys);
  const Clock::time_point sent = Clock::now();
  if (!Check(program.WaitForIdle())) {
    return false;
  }
  seconds = std::chrono::duration<double>(Clock::now() - sent).count();
  return program.RowText(5)[22] == 'G';  // the letter in the month field's first cell
}

// Ten months typed without waiting (three letters, Enter, four digits, Enter, the era, Enter;
// the last letter, digit and era each sound the error tone): seconds from the last Enter until
// the last month is shown.
bool LagAfterTenMonths(double& seconds) {
  pty_harness::PtyProgram program(Options(calendario));
  if (!Check(program.WaitForIdle())) {
    return false;
  }
  constexpr const char* kMonths[] = {"gen", "feb", "mar", "apr", "mag",
                                     "giu", "lug", "ago", "set", "ott"};
  constexpr const char* kYears[] = {"1582", "2024", "1999", "2000", "1776",
                                    "1900", "2100", "1066", "1492", "1985"};
  std::vector<std::string> keys;
  for (int month = 0; month < 10; ++month) {
    for (const char* part : {kMonths[month], "\r", kYears[month], "\r", "D", "\r"}) {
      for (const char* c = part; *c != '\0'; ++c) {
        keys.emplace_back(1, *c);
      }
    }
  }
  TypeAtRepeatRate(program, keys);
  const Clock::time_point sent = Clock::now();
  if (!Check(program.WaitForIdle())) {
    return false;
  }
  seconds = std::chrono::duration<double>(Clock::now() - sent).count();
  return program.RowText(10).find("OTTOBRE      1985 d.C.") != std::string::npos;
}

// 300 keys of editing in the year field, about a third of them refused with the error tone,
// ending with Enter, then Esc three times (era, year, month field: the program ends): seconds
// from the last Esc until the program has ended.
bool LagOfEscAfterMixedKeys(double& seconds) {
  pty_harness::PtyProgram program(Options(calendario));
  if (!Check(program.WaitForIdle()) || !Check(program.SendAndWait("ott\r"))) {
    return false;
  }
  // From the first cell: a refused Left, three digits, back to the first cell, a refused
  // letter, a refused Left and Del; the year settles at 98 and is 198 at each Enter.
  const std::vector<std::string> cycle = {kLeft, "1",   "9", "8",   kLeft,
                                          kLeft, kLeft, "x", kLeft, "\x1b[3~"};
  std::vector<std::string> keys = Repeated(cycle, 30);
  keys.back() = kEnter;
  keys.insert(keys.end(), {kEsc, kEsc, kEsc});
  TypeAtRepeatRate(program, keys);
  const Clock::time_point sent = Clock::now();
  const pty_harness::ExitStatus status = program.WaitForExit();
  seconds = std::chrono::duration<double>(Clock::now() - sent).count();
  return status.exited && status.code == 0;
}

void MeasureLag() {
  struct LagRow {
    const char* figure;
    bool (*measure)(double&);
    std::vector<double> seconds;
  };
  LagRow lagRows[] = {
      {"lag: letter after holding Left for 3 s at 30 keys/s", LagAfterHeldLeft, {}},
      {"lag: ten months typed at 30 keys/s", LagAfterTenMonths, {}},
      {"lag: Esc x3 after 300 mixed keys at 30 keys/s", LagOfEscAfterMixedKeys, {}}};
  for (int run = 0; run < kLagRuns; ++run) {
    for (LagRow& row : lagRows) {
      double seconds = 0.0;
      if (!row.measure(seconds)) {
        std::fprintf(stderr, "acceptance_bench: %s: the keys did not all take effect\n",
                     row.figure);
        return;
      }
      row.seconds.push_back(seconds);
    }
  }
  for (const LagRow& row : lagRows) {
    const double lag = Median(row.seconds);
    ReportAtMost(row.figure, lag, "s", kLagGoalSeconds);
  }
}

void MeasureIdle() {
  pty_harness::PtyProgram program(Options(calendario));
  if (!Check(program.WaitForIdle())) {
    return;
  }
  const std::chrono::nanoseconds before = program.ProcessorTime();
  std::this_thread::sleep_for(kIdleTime);
  const double used = Milliseconds(program.ProcessorTime() - before).count();
  Report("processor time idle in the form, 10 s", used, "ms", "0 (< 0.5)", used < 0.5);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && argv[1][0] != '\0') {
    calendario = argv[1];
  }
  const std::string only = argc > 2 ? argv[2] : "";
  if (only != "keys") {
    MeasureStart();
  }
  if (only != "start") {
    MeasureKeys();
    MeasureLag();
  }
  if (only.empty()) {
    MeasureIdle();
  }
  std::printf("%-60s %10s %-6s %-9s %s\n", "figure", "value", "unit", "goal", "met");
  for (const Row& row : rows) {
    std::printf("%-60s %10.3f %-6s %-9s %s\n", row.figure.c_str(), row.value, row.unit.c_str(),
                row.goal.c_str(), row.goal.empty() ? "" : (row.met ? "yes" : "NO"));
  }
  return 0;
}

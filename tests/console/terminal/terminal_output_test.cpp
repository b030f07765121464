// The terminal's output on its own, with a real description loaded but nothing written: which
// parameter codes count as usable, and the shortest cursor move between two places.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "console/terminal/terminal_description.h"
#include "console/terminal/terminal_output.h"

namespace {

using console::TakesOnlyNumbers;

// Standard output sent into a pipe while it lives, so that what a flush writes can be read.
class CapturedOutput {
 public:
  CapturedOutput() : saved_(dup(STDOUT_FILENO)) {
    if (pipe2(ends_, O_NONBLOCK) == 0) {
      dup2(ends_[1], STDOUT_FILENO);
    }
  }
  ~CapturedOutput() {
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    close(ends_[0]);
    close(ends_[1]);
  }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  // Everything written since the last call.
  std::string Take() {
    std::string bytes;
    char buffer[256];
    for (ssize_t n; (n = read(ends_[0], buffer, sizeof buffer)) > 0;) {
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
  }

 private:
  int saved_;
  int ends_[2] = {-1, -1};
};

TEST(TerminalOutput, AParameterCodeThatWantsMoreThanNumbersCountsAsAbsent) {
  struct Row {
    const char* code;
    int given;
    bool usable;
  };
  const Row rows[] = {
      {"\x1b[%p1%dm", 1, true},
      {"\x1b[3%p1%sm", 1, false},       // a string parameter crashes the library
      {"\x1b[%p1%l%dm", 1, false},      // so does its length
      {"\x1b[3%p1%d%p9%dm", 1, false},  // it would read parameters never passed
      {"\x1b[%i%p1%d;%p2%dH", 2, true},
      {"\x1b[%i%p1%d;%p2%dH", 1, false},
      {"\x1b[%d;%dH", 2, true},  // parameters taken in order, unnamed
      {"\x1b[%d;%d;%dH", 2, false},
      {"%%p9 is text", 0, true},                // a literal percent sign
      {"%{10}%p1%+%d%'x'%c%Pa%ga%d", 1, true},  // constants, arithmetic and variables
      {"%p1%:-3d", 1, true},                    // printf-like flags
      {"%p1%10s", 1, false},
      {"\x1b[?25l", 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(TakesOnlyNumbers(row.code, row.given), row.usable);
  }
}

class ScopedDescription {
 public:
  explicit ScopedDescription(const char* term) : loaded_(console::LoadDescription(term)) {}
  ~ScopedDescription() { console::UnloadDescription(); }
  ScopedDescription(const ScopedDescription&) = delete;
  ScopedDescription& operator=(const ScopedDescription&) = delete;
  bool Loaded() const { return loaded_; }

 private:
  bool loaded_;
};

TEST(TerminalOutput, MovesTheCursorTheShortestWayTheDescriptionOffers) {
  const ScopedDescription description("xterm-256color");
  ASSERT_TRUE(description.Loaded());
  struct Row {
    const char* label;
    int fromY, fromX, toY, toX;  // window positions from 0
    const char* bytes;
  };
  const Row rows[] = {
      {"already there", 4, 33, 4, 33, ""},
      {"one left", 4, 34, 4, 33, "\b"},
      {"two left", 4, 35, 4, 33, "\b\b"},
      {"one right", 4, 30, 4, 31, "\x1b[C"},
      {"three right", 4, 33, 4, 36, "\x1b[3C"},
      {"far left: to the column", 4, 60, 4, 2, "\x1b[3G"},
      {"down a row", 4, 33, 5, 33, "\n"},
      {"to the start of the next row", 4, 33, 5, 0, "\n\r"},
      {"elsewhere: the address", 4, 33, 20, 10, "\x1b[21;11H"},
      {"up a row", 9, 21, 8, 21, "\x1b[A"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    CapturedOutput captured;
    console::TerminalOutput output;
    output.SetSize(25, 80);
    output.MoveTo(row.fromY, row.fromX);  // from an unknown place: the address
    output.Flush();
    captured.Take();
    EXPECT_EQ(output.MoveLength(row.toY, row.toX), std::string(row.bytes).size());
    output.MoveTo(row.toY, row.toX);
    output.Flush();
    EXPECT_EQ(captured.Take(), row.bytes);
  }
}

}  // namespace

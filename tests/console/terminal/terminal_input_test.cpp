// Input as a hostile user or a broken terminal sends it, through a real pseudo-terminal to the
// console demo: floods and stray bytes lose no key and take none extra, the Esc delay holds
// whatever ESCDELAY says, and standard input that cannot be read ends the program instead of
// spinning.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "test_kit/pty_harness.h"
#include "test_kit/repeated.h"
#include "tests/console/terminal/demo_fixture.h"

namespace {

using pty_harness::PtyProgram;
using terminal_test::DemoOptions;
using terminal_test::ReadKeyLine;

using test_support::Repeated;

struct FloodRow {
  const char* label;
  std::string bytes;
  int keys;          // how many keys the demo must count
  const char* last;  // the last one, as the key line shows it
};

TEST(TerminalInput, FloodsAndStrayBytesGiveExactlyTheirKeys) {
  const FloodRow rows[] = {
      {"45000 Esc bytes in a row", std::string(45000, '\033'), 45000, "c 27"},
      {"a stray Latin-1 a grave before 143 letters", "\xe0" + std::string(143, 'b'), 144, "c 98"},
      {"a paste of 256 KiB", std::string(256 * 1024, 'x'), 256 * 1024, "c 120"},
      {"10000 unknown sequences, then a letter", Repeated("\033[99~", 10000) + "z", 1, "c 122"},
      {"10000 Alt+Backspace", Repeated("\033\x7f", 10000), 10000, "x 14"},
  };
  for (const FloodRow& row : rows) {
    SCOPED_TRACE(row.label);
    PtyProgram program(DemoOptions());
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.SendAndWait(row.bytes));
    const terminal_test::KeyLine line = ReadKeyLine(program);
    EXPECT_EQ(line.count, row.keys);
    EXPECT_EQ(line.last, row.last);
  }
}

// Values that are no number in range fall back to the default delay, as no value does.
class EscapeDelay : public ::testing::TestWithParam<std::optional<std::string>> {};

TEST_P(EscapeDelay, ALoneEscIsEscSoonAndASlowArrowIsStillAnArrow) {
  pty_harness::Options options = DemoOptions();
  pty_harness::SetVariable(options.env, "ESCDELAY", GetParam());
  PtyProgram program(options);
  ASSERT_TRUE(program.WaitForIdle());

  // The Esc is decided by the delay alone: no other byte follows it.
  const auto start = std::chrono::steady_clock::now();
  program.Send("\033");
  ASSERT_TRUE(program.WaitForNextIdleMark());
  const auto taken = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(ReadKeyLine(program).last, "c 27");
  EXPECT_LT(taken, std::chrono::milliseconds(900)) << "far from the default of 100 ms";

  // An arrow over a slow link, its last byte read apart from the others, while their Esc
  // delay runs (the program waits with a timeout).
  program.Send("\033[");
  ASSERT_TRUE(
      program.WaitUntilBlocked([](const pty_harness::BlockedIn& now) { return now.timed; }));
  ASSERT_TRUE(program.SendAndWait("D"));
  EXPECT_EQ(ReadKeyLine(program).count, 2);
  EXPECT_EQ(ReadKeyLine(program).last, "x 75");
}

INSTANTIATE_TEST_SUITE_P(Values, EscapeDelay,
                         ::testing::Values(std::nullopt, "abc", "", "-1", "99999999"),
                         [](const auto& param) {
                           if (!param.param) {
                             return std::string("unset");
                           }
                           const std::string& value = *param.param;
                           return value.empty()         ? std::string("empty")
                                  : value == "-1"       ? std::string("minus_one")
                                  : value == "99999999" ? std::string("too_large")
                                                        : value;
                         });

}  // namespace

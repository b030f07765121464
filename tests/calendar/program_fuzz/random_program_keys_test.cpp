// Seeded random key streams through the whole calendar, each run checked by the same invariants
// as the libFuzzer target (program_run_check.h), and the fuzzer's committed seed inputs replayed
// through them. The fixed seed keeps the ctest run short and the same every time;
// CALENDARIO_PROGRAM_FUZZ_RUNS and CALENDARIO_PROGRAM_FUZZ_SEED run it longer or elsewhere by
// hand. Run i of a seed s is replayed alone with seed s + i and one run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "program_run_check.h"
#include "test_kit/random_runs.h"
#include "test_kit/test_device.h"
#include "texts/calendar_words.h"

namespace program_fuzz {
namespace {

constexpr std::uint64_t kDefaultSeed = 20261223;
constexpr std::uint64_t kDefaultRuns = 2000;
constexpr unsigned kMaxTokens = 80;
constexpr unsigned kMaxYearDigits = 4;
constexpr const char* kTodays[] = {"12-23-2026", "02-29-2000", "10-15-1582"};
// Exit keys other than Enter and Esc: Tab, Shift+Tab, Up, Down, Home, End, PgUp, PgDn, F1, F10.
constexpr const char* kOtherExits[] = {"<Tab>", "<S-Tab>", "<Up>",   "<Down>", "<Home>",
                                       "<End>", "<PgUp>",  "<PgDn>", "<F1>",   "<F10>"};
constexpr const char* kEditingKeys[] = {"<BS>", "<Left>", "<Right>", "<Ins>", "<Del>"};

using test_support::Dice;

void Append(std::vector<std::string>& keys, const std::string& script) {
  const std::vector<std::string> parsed = console::ParseKeys(script);
  keys.insert(keys.end(), parsed.begin(), parsed.end());
}

// Mostly what a user types into the form (month abbreviations, years, eras, Enter), with
// refusals, Esc, the other exit and editing keys, and any of the 256 characters and 256
// extended codes among them.
void AppendToken(Dice& dice, std::vector<std::string>& keys) {
  const unsigned pick = dice.Below(100);
  if (pick < 18) {
    std::string abbreviation =
        texts::MonthName(static_cast<std::int16_t>(1 + dice.Below(12))).substr(0, 3);
    if (dice.Below(4) == 0) {
      for (char& letter : abbreviation) {
        letter = static_cast<char>(letter - 'A' + 'a');
      }
    }
    Append(keys, abbreviation);
  } else if (pick < 24) {
    std::string letters;
    for (int i = 0; i < 3; ++i) {
      letters.push_back(static_cast<char>('A' + dice.Below(26)));
    }
    Append(keys, letters);
  } else if (pick < 40) {
    std::string year = dice.Below(5) == 0 ? "-" : "";
    const unsigned digits = 1 + dice.Below(kMaxYearDigits);
    for (unsigned i = 0; i < digits; ++i) {
      year.push_back(static_cast<char>('0' + dice.Below(10)));
    }
    Append(keys, year);
  } else if (pick < 48) {
    const char* const eras[] = {"A", "D", "a", "d", "X", " "};
    Append(keys, eras[dice.Below(std::size(eras))]);
  } else if (pick < 69) {
    Append(keys, "<Enter>");
  } else if (pick < 71) {
    Append(keys, "<Esc>");
  } else if (pick < 76) {
    Append(keys, kOtherExits[dice.Below(std::size(kOtherExits))]);
  } else if (pick < 83) {
    Append(keys, kEditingKeys[dice.Below(std::size(kEditingKeys))]);
  } else if (pick < 93) {
    keys.emplace_back(1, static_cast<char>(dice.Below(256)));
  } else {
    keys.push_back(std::string(1, '\0') + static_cast<char>(dice.Below(256)));
  }
}

ProgramRun RandomRun(std::uint64_t seed) {
  Dice dice(seed);
  ProgramRun run;
  run.today = kTodays[dice.Below(std::size(kTodays))];
  const unsigned tokens = dice.Below(kMaxTokens + 1);
  for (unsigned i = 0; i < tokens; ++i) {
    AppendToken(dice, run.keys);
  }
  return run;
}

TEST(ProgramRandomKeys, InvariantsHoldForEveryStream) {
  const std::uint64_t seed =
      test_support::NumberFromEnvironment("CALENDARIO_PROGRAM_FUZZ_SEED", kDefaultSeed);
  const std::uint64_t runs =
      test_support::NumberFromEnvironment("CALENDARIO_PROGRAM_FUZZ_RUNS", kDefaultRuns);
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t keys = 0;
  std::uint64_t accepted = 0;
  std::uint64_t exited = 0;
  std::uint64_t done = 0;
  int failures = 0;
  for (std::uint64_t i = 0; i < runs && failures < 5; ++i, ++done) {
    const ProgramRun run = RandomRun(seed + i);
    RunSummary summary;
    const std::string failure = CheckProgramRun(run, &summary);
    keys += summary.keysHanded;
    accepted += static_cast<std::uint64_t>(summary.accepted);
    exited += summary.exited ? 1 : 0;
    if (!failure.empty()) {
      ++failures;
      ADD_FAILURE() << failure << "\n  seed " << seed + i << ", today " << run.today
                    << ", keys: " << KeysScript(run.keys);
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << done << " runs (" << exited << " ended by Esc), " << keys << " keys, " << accepted
            << " accepted months, from seed " << seed << " in " << took.count() << " s\n";
  // Streams that never get a month accepted, or always end at once, would leave the grid and
  // the title unchecked.
  if (done >= 100) {
    EXPECT_GT(accepted, done / 3);
    EXPECT_GT(exited, done / 4);
    EXPECT_LT(exited, done - done / 4);
  }
}

// The committed seeds of the libFuzzer target hold, also where no clang builds it.
TEST(ProgramRandomKeys, FuzzerSeedsHold) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(CALENDARIO_PROGRAM_CORPUS_DIR)) {
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(entry.path())), '\0');
    std::ifstream(entry.path(), std::ios::binary)
        .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ProgramRun run;
    run.keys = DecodeKeys(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(CheckProgramRun(run), "") << entry.path().filename();
    ++seeds;
  }
  EXPECT_GT(seeds, 0);
}

// The checker sees the program's steps: an accepted entry, and the way out through Esc.
TEST(ProgramRandomKeys, CheckerFollowsTheProgram) {
  struct Case {
    const char* label;
    const char* script;
    int accepted;
    bool exited;
  };
  const Case cases[] = {
      {"accepted month", "OTT<Enter>1582<Enter>D<Enter>", 1, false},
      {"two months, then out", "OTT<Enter><Enter><Enter>GEN<Tab>44<Enter>A<F2><Esc>", 2, true},
      {"refused era, Esc back to the month, out", "FEB<Enter>5<Enter>X<Enter><Esc><Esc><Esc>", 0,
       true},
      {"echoed scan codes", "<x1><x30><x58>GIU<Enter><Enter><Enter><x14>", 1, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.label);
    ProgramRun run;
    run.keys = console::ParseKeys(row.script);
    RunSummary summary;
    EXPECT_EQ(CheckProgramRun(run, &summary), "");
    EXPECT_EQ(summary.accepted, row.accepted);
    EXPECT_EQ(summary.exited, row.exited);
    EXPECT_EQ(summary.keysHanded, run.keys.size());
  }
}

// The fuzzer's byte form reaches every character and every extended code.
TEST(ProgramRandomKeys, DecodesTheFuzzerBytes) {
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> keys;
  };
  const std::string nul(1, '\0');
  const Case cases[] = {
      {"characters", {'O', 0xFF, 0x1B}, {"O", "\xFF", "\x1B"}},
      {"extended", {0, 75, 0, 0xFF}, {nul + "K", nul + "\xFF"}},
      {"character 0 and scan code 0", {0, 0, 2, 0, 0, 1}, {nul, nul + nul}},
      {"unfinished escape dropped", {'A', 0, 0}, {"A"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(DecodeKeys(row.bytes.data(), row.bytes.size()), row.keys);
  }
}

}  // namespace
}  // namespace program_fuzz

// Seeded random key streams into EditField: every kind (2, 1, 0, -1, -2) and width 1-8 at
// random places, with all 256 characters and every extended scan code, each run checked
// against the field editor's invariants. The fixed seed keeps the ctest run short and the same
// every time; CALENDARIO_FIELD_FUZZ_RUNS and CALENDARIO_FIELD_FUZZ_SEED run it longer or
// elsewhere by hand. Run i of a seed s is replayed alone with seed s + i and one run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "key_stream_check.h"
#include "test_kit/random_runs.h"

namespace field_editor_test {
namespace {

constexpr std::uint64_t kDefaultSeed = 20260105;
constexpr std::uint64_t kDefaultRuns = 15000;
constexpr int kMaxKeys = 48;
constexpr int kMaxExtraTextBytes = 3;  // texts up to this much longer than the field
constexpr std::int16_t kLastRow = 23;
constexpr std::int16_t kColumns = 80;
constexpr std::int16_t kMaxLength = 8;
constexpr field_editor::FieldKind kKinds[] = {2, 1, 0, -1, -2};
constexpr std::string_view kNumberCharacters = "0123456789+-. ";
constexpr char kFiller = static_cast<char>(177);
// The editing keys that keep a field open: Left, Right, Ins, Del.
constexpr std::uint8_t kEditingScans[] = {75, 77, 82, 83};

using test_support::Dice;

std::string ExtendedKey(std::uint8_t scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

// Mostly keys that edit, with exit keys rare enough that a run does some editing first.
std::string RandomKey(Dice& dice) {
  const unsigned pick = dice.Below(100);
  if (pick < 40) {
    return std::string(1, dice.Byte());  // any of the 256 characters
  }
  if (pick < 62) {
    return std::string(1, kNumberCharacters[dice.Below(kNumberCharacters.size())]);
  }
  if (pick < 70) {
    return std::string(1, static_cast<char>('a' + dice.Below(26)));
  }
  if (pick < 76) {
    return "\b";
  }
  if (pick < 92) {
    return ExtendedKey(kEditingScans[dice.Below(sizeof kEditingScans)]);
  }
  return ExtendedKey(static_cast<std::uint8_t>(dice.Below(256)));  // every scan code
}

std::string RandomText(Dice& dice, std::int16_t length) {
  const unsigned size = dice.Below(static_cast<unsigned>(length + kMaxExtraTextBytes + 1));
  const bool anyBytes = dice.Below(2) == 0;
  std::string text;
  for (unsigned i = 0; i < size; ++i) {
    if (anyBytes) {
      text.push_back(dice.Byte());
    } else if (dice.Below(8) == 0) {
      text.push_back(kFiller);
    } else {
      text.push_back(kNumberCharacters[dice.Below(kNumberCharacters.size())]);
    }
  }
  return text;
}

// One run: a kind and a width that keep the callers' rules (a decimal field has at least
// d + 1 cells), a place on rows 1-23 where the field fits, a text and a key stream.
KeyStreamRun RandomRun(std::uint64_t seed) {
  Dice dice(seed);
  KeyStreamRun run;
  run.kind = kKinds[dice.Below(sizeof kKinds / sizeof kKinds[0])];
  const int decimals = run.kind < 0 ? -run.kind : 0;
  const int shortest = run.kind < 0 ? decimals + 1 : 1;
  run.length = static_cast<std::int16_t>(
      shortest + static_cast<int>(dice.Below(static_cast<unsigned>(kMaxLength - shortest + 1))));
  run.row = static_cast<std::int16_t>(1 + dice.Below(kLastRow));
  run.column =
      static_cast<std::int16_t>(1 + dice.Below(static_cast<unsigned>(kColumns - run.length + 1)));
  run.text = RandomText(dice, run.length);
  run.key = dice.Below(16) == 0 ? 27 : 0;
  const unsigned keyCount = dice.Below(kMaxKeys + 1);
  for (unsigned i = 0; i < keyCount; ++i) {
    run.keys.push_back(RandomKey(dice));
  }
  return run;
}

TEST(EditFieldRandomKeys, InvariantsHoldForEveryStream) {
  const std::uint64_t seed =
      test_support::NumberFromEnvironment("CALENDARIO_FIELD_FUZZ_SEED", kDefaultSeed);
  const std::uint64_t runs =
      test_support::NumberFromEnvironment("CALENDARIO_FIELD_FUZZ_RUNS", kDefaultRuns);
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t keys = 0;
  std::uint64_t returned = 0;
  std::uint64_t done = 0;
  int failures = 0;
  for (std::uint64_t i = 0; i < runs && failures < 5; ++i, ++done) {
    const KeyStreamRun run = RandomRun(seed + i);
    keys += run.keys.size();
    bool ended = false;
    const std::string failure = CheckKeyStream(run, &ended);
    returned += ended ? 1 : 0;
    if (!failure.empty()) {
      ++failures;
      ADD_FAILURE() << failure << "\n  seed " << seed + i << ": " << Describe(run);
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << done << " runs (" << returned << " ended by an exit key), " << keys
            << " keys, from seed " << seed << " in " << took.count() << " s\n";
  // Streams that never end a field, or always end it at once, would leave half the editor
  // unchecked.
  if (done >= 100) {
    EXPECT_GT(returned, done / 4);
    EXPECT_LT(returned, done - done / 4);
  }
}

}  // namespace
}  // namespace field_editor_test

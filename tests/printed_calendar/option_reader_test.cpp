// The option reader on a table of its own, with names that begin one another and letters that
// take values, so that every rule shows: letters together, a value attached or next, a long
// name's beginnings, the exact name over a longer one, and each fault.
#include "printed_calendar/option_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using printed_calendar::OptionFault;
using printed_calendar::OptionSpec;

// Runs ReadOptions on small argument lists and compares everything it reports with a table of
// expected results. ReadOf builds an argv, calls the reader and flattens its result into a Read,
// while Found and Faulted build the expected Read for a clean and a stopped reading. Key writes
// options in the same text form as ReadOf, so the two sides compare as plain strings.
enum Key { kLunedi, kLuna, kLun, kRiforma, kTre, kSettimane };
// Each entry gives name, letter ('\0' for none), whether it takes a value, and key. "lun" stands
// after the two names it begins, so taking the first name that matches would turn --lun into
// lunedi. The order also shows in the candidates expected for --lu.
constexpr OptionSpec kSpecs[] = {
    {"lunedi", 'm', false, kLunedi}, {"luna", '\0', true, kLuna},
    {"lun", '\0', false, kLun},      {"riforma", 'r', true, kRiforma},
    {"tre", '3', false, kTre},       {"settimane", 'w', false, kSettimane},
};

// The options found as "key=value" texts, and the words, in order.
struct Read {
  std::vector<std::string> options;
  std::vector<std::string> words;
  OptionFault fault = OptionFault::kNone;
  // A letter is named alone, as "-x" from -mxw. An unknown or ambiguous name stays as typed, but
  // an unwanted value names the option in full: --sett=2 gives "--settimane".
  std::string faulty;
  std::string candidates;
  // Compares all five fields, so a row with a fault also checks the options and words read before
  // it.
  bool operator==(const Read&) const = default;
};

Read ReadOf(const std::vector<const char*>& args) {
  std::array<const char*, 8> argv{"calendario"};
  // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value. Slot
  // 0 holds the program's name, which leaves seven for arguments.
  EXPECT_LT(args.size(), argv.size());
  std::copy_n(args.begin(), std::min(args.size(), argv.size() - 1), argv.begin() + 1);
  const printed_calendar::ReadArguments read =
      printed_calendar::ReadOptions(static_cast<int>(args.size() + 1), argv.data(), kSpecs);
  Read result;
  for (const auto& option : read.options) {
    result.options.push_back(std::to_string(option.key) + "=" + std::string(option.value));
  }
  result.words.assign(read.words.begin(), read.words.end());
  result.fault = read.fault;
  result.faulty = read.faulty;
  result.candidates = read.candidates;
  return result;
}

// An empty value and no value give the same text: --riforma= is expected as "3=". From here on
// plain Key means this function, which hides the enum's name.
std::string Key(int key, const char* value = "") {
  return std::to_string(key) + "=" + value;
}

Read Found(std::vector<std::string> options, std::vector<std::string> words = {}) {
  return {std::move(options), std::move(words), OptionFault::kNone, "", ""};
}

Read Faulted(std::vector<std::string> options, std::vector<std::string> words, OptionFault fault,
             std::string faulty, std::string candidates = "") {
  return {std::move(options), std::move(words), fault, std::move(faulty), std::move(candidates)};
}

// In -3rGB the 3 takes no value, so reading goes on to r, which takes the rest, GB: "4=" then
// "3=GB". In -mr nothing follows r, so the next argument is its value.
TEST(OptionReader, FollowsTheUsualRules) {
  const struct {
    const char* label;
    std::vector<const char*> args;
    Read expected;
  } rows[] = {
      {"letters together", {"-m3w"}, Found({Key(kLunedi), Key(kTre), Key(kSettimane)})},
      {"a letter's value attached", {"-3rGB"}, Found({Key(kTre), Key(kRiforma, "GB")})},
      {"a letter's value next",
       {"-mr", "GB", "x"},
       Found({Key(kLunedi), Key(kRiforma, "GB")}, {"x"})},
      {"a beginning of one name", {"--rif", "RU"}, Found({Key(kRiforma, "RU")})},
      {"a beginning with its value", {"--r=RU"}, Found({Key(kRiforma, "RU")})},
      {"an empty value after =", {"--riforma="}, Found({Key(kRiforma)})},
      {"the exact name over a longer one", {"--lun"}, Found({Key(kLun)})},
      {"a longer name by its beginning", {"--lune"}, Found({Key(kLunedi)})},
      {"options among the words",
       {"ott", "-m", "1582", "--tre", "D"},
       Found({Key(kLunedi), Key(kTre)}, {"ott", "1582", "D"})},
      {"-- ends the options", {"-m", "--", "-w", "--tre"}, Found({Key(kLunedi)}, {"-w", "--tre"})},
      {"- alone is a word", {"-", "-m"}, Found({Key(kLunedi)}, {"-"})},
      {"a value that looks like an option", {"--riforma", "-m"}, Found({Key(kRiforma, "-m")})},
      {"a beginning of several names",
       {"--lu"},
       Faulted({}, {}, OptionFault::kAmbiguous, "--lu", "--lunedi --luna --lun")},
      {"the exact name refuses a value",
       {"--lun=3"},
       Faulted({}, {}, OptionFault::kUnwantedValue, "--lun")},
      {"an unknown letter among others",
       {"-mxw"},
       Faulted({Key(kLunedi)}, {}, OptionFault::kUnknown, "-x")},
      {"an unknown name", {"ott", "--sole"}, Faulted({}, {"ott"}, OptionFault::kUnknown, "--sole")},
      {"a value missing at the end",
       {"--riforma"},
       Faulted({}, {}, OptionFault::kMissingValue, "--riforma")},
      {"a letter's value missing",
       {"-mr"},
       Faulted({Key(kLunedi)}, {}, OptionFault::kMissingValue, "-r")},
      {"a value given by a beginning to an option without one",
       {"--sett=2"},
       Faulted({}, {}, OptionFault::kUnwantedValue, "--settimane")},
      {"the first fault stops the reading",
       {"--sole", "--luna"},
       Faulted({}, {}, OptionFault::kUnknown, "--sole")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(ReadOf(row.args), row.expected);
  }
}

}  // namespace

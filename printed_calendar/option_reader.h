// Options read by the rules command-line programs share: "-x" letters, several after one "-"
// ("-m3w"), a letter's value attached or in the next argument; "--name", any unambiguous
// beginning of a name ("--rif"), its value after "=" or in the next argument; options anywhere
// among the other words up to "--", after which everything is a word; "-" alone is a word.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace printed_calendar {

// An option the command line may hold: its long name without "--", its letter ('\0' for
// none), whether it takes a value, and the key the caller tells it by.
struct OptionSpec {
  std::string_view name;
  char letter = '\0';
  bool takesValue = false;
  int key = 0;
};

// One option as found: its entry's key, the value (empty without one) and how it was written.
struct FoundOption {
  int key = 0;
  std::string_view value;
  std::string written;  // "--riforma", "-m": the option itself, for messages
};

// Why an argument is not an option of the table.
enum class OptionFault { kNone, kUnknown, kAmbiguous, kMissingValue, kUnwantedValue };

struct ReadArguments {
  std::vector<FoundOption> options;     // in the order given
  std::vector<std::string_view> words;  // the other arguments, in order
  OptionFault fault = OptionFault::kNone;
  std::string faulty;      // the option at fault as written ("--ri", "-x")
  std::string candidates;  // kAmbiguous: the names it begins, "--riforma --rosso"
};

// Reads argv[1] to argv[argc - 1] against table; stops at the first fault, which it reports
// with what it had read before it.
ReadArguments ReadOptions(int argc, const char* const* argv, std::span<const OptionSpec> table);

}  // namespace printed_calendar

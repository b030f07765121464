// Each argument is taken in turn: "--" ends the options, a "--" beginning a long option, a "-"
// beginning letters, anything else a word. A long name is matched whole before it is matched
// as a beginning, so that a name that begins another is never ambiguous.
#include "printed_calendar/option_reader.h"

namespace printed_calendar {
namespace {

constexpr std::string_view kEndOfOptions = "--";

// The entries of table whose name is name, or else those whose name begins with it.
std::vector<const OptionSpec*> Matches(std::string_view name, std::span<const OptionSpec> table) {
  std::vector<const OptionSpec*> found;
  for (const OptionSpec& entry : table) {
    if (entry.name.empty()) {
      continue;  // a letter alone
    }
    if (entry.name == name) {
      return {&entry};
    }
    if (entry.name.starts_with(name)) {
      found.push_back(&entry);
    }
  }
  return found;
}

ReadArguments& Fault(ReadArguments& read, OptionFault fault, std::string faulty) {
  read.fault = fault;
  read.faulty = std::move(faulty);
  return read;
}

// Reads the long option argv[i] ("--name" or "--name=value"), and its value from argv[i + 1]
// when it takes one and none is attached (i then moves past it).
void ReadLong(int argc, const char* const* argv, int& i, std::span<const OptionSpec> table,
              ReadArguments& read) {
  const std::string_view argument = std::string_view(argv[i]).substr(kEndOfOptions.size());
  const std::size_t equals = argument.find('=');
  const std::string_view name = argument.substr(0, equals);
  const std::string written = "--" + std::string(name);
  const std::vector<const OptionSpec*> found = Matches(name, table);
  if (found.empty()) {
    Fault(read, OptionFault::kUnknown, written);
    return;
  }
  if (found.size() > 1) {
    for (const OptionSpec* entry : found) {
      read.candidates += (read.candidates.empty() ? "--" : " --") + std::string(entry->name);
    }
    Fault(read, OptionFault::kAmbiguous, written);
    return;
  }
  const OptionSpec& entry = *found.front();
  const std::string full = "--" + std::string(entry.name);
  if (!entry.takesValue) {
    if (equals != std::string_view::npos) {
      Fault(read, OptionFault::kUnwantedValue, full);
      return;
    }
    read.options.push_back({entry.key, {}, full});
  } else if (equals != std::string_view::npos) {
    read.options.push_back({entry.key, argument.substr(equals + 1), full});
  } else if (i + 1 < argc) {
    read.options.push_back({entry.key, argv[++i], full});
  } else {
    Fault(read, OptionFault::kMissingValue, full);
  }
}

// Reads the letters of argv[i] after its "-"; a letter that takes a value takes the rest of
// the argument, or argv[i + 1] when it is the last letter.
void ReadLetters(int argc, const char* const* argv, int& i, std::span<const OptionSpec> table,
                 ReadArguments& read) {
  const std::string_view letters = std::string_view(argv[i]).substr(1);
  for (std::size_t at = 0; at < letters.size(); ++at) {
    const std::string written = "-" + std::string(1, letters[at]);
    const OptionSpec* entry = nullptr;
    for (const OptionSpec& candidate : table) {
      entry = candidate.letter == letters[at] ? &candidate : entry;
    }
    if (entry == nullptr) {
      Fault(read, OptionFault::kUnknown, written);
      return;
    }
    if (!entry->takesValue) {
      read.options.push_back({entry->key, {}, written});
    } else if (at + 1 < letters.size()) {
      read.options.push_back({entry->key, letters.substr(at + 1), written});
      return;
    } else if (i + 1 < argc) {
      read.options.push_back({entry->key, argv[++i], written});
      return;
    } else {
      Fault(read, OptionFault::kMissingValue, written);
      return;
    }
  }
}

}  // namespace

ReadArguments ReadOptions(int argc, const char* const* argv, std::span<const OptionSpec> table) {
  ReadArguments read;
  bool optionsEnded = false;
  for (int i = 1; i < argc && read.fault == OptionFault::kNone; ++i) {
    const std::string_view argument = argv[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      read.words.push_back(argument);
    } else if (argument == kEndOfOptions) {
      optionsEnded = true;
    } else if (argument.starts_with(kEndOfOptions)) {
      ReadLong(argc, argv, i, table, read);
    } else {
      ReadLetters(argc, argv, i, table, read);
    }
  }
  return read;
}

}  // namespace printed_calendar

// The device behind the console in tests: keys come from a script, sounds and beeps are
// recorded with their durations in seconds instead of played, and the date is fixed. Keys are
// in PollKey's form: one code page 437 byte, or "\0" and a scan code.
#include "test_kit/test_device.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "console/cp437.h"
#include "console/keys.h"
#include "console/notes.h"

namespace console {

namespace {

// The sequences the program plays: the field editor's error tone and its pause after a key.
constexpr std::string_view kProgramSequences[] = {"o0l16c", "o0l64n0"};
constexpr char kOtherNotes[] = "notes";

// The four-iterator form of std::equal makes lists of different lengths unequal instead of reading
// past the shorter one. Values are compared exactly, with no tolerance, so notes match only when
// they carry the very numbers ParseNotes gives for the sequence.
bool SameNotes(const std::vector<Note>& a, const std::vector<Note>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Note& x, const Note& y) {
    return x.frequency == y.frequency && x.soundSeconds == y.soundSeconds &&
           x.silenceSeconds == y.silenceSeconds;
  });
}

}  // namespace

// Parses each known sequence again and compares the resulting notes, so the name depends on how
// the notes sound, not on the text they were written in. The result is not empty even for unknown
// notes; SoundNames and BeepCount rely on that, since an empty name marks a Beep.
std::string SequenceName(const std::vector<Note>& notes) {
  for (const std::string_view sequence : kProgramSequences) {
    if (SameNotes(ParseNotes(sequence), notes)) {
      return std::string(sequence);
    }
  }
  return kOtherNotes;
}

TestDevice::TestDevice(std::vector<std::string> keys, std::string today)
    : keys_(keys.begin(), keys.end()), today_(std::move(today)) {}

void TestDevice::AddKeys(const std::vector<std::string>& keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

std::vector<std::string> TestDevice::SoundNames() const {
  std::vector<std::string> names;
  names.reserve(sounds_.size());
  for (const SoundEvent& sound : sounds_) {
    names.push_back(sound.notes.empty() ? "beep" : sound.notes);
  }
  return names;
}

int TestDevice::BeepCount() const {
  int count = 0;
  for (const SoundEvent& sound : sounds_) {
    count += sound.notes.empty() ? 1 : 0;
  }
  return count;
}

// keysTaken counts from the construction of the device, not from this call. If three keys are
// already taken, EndAfter(2, signal) ends the program at the next call that checks.
void TestDevice::EndAfter(std::size_t keysTaken, int signal) {
  ends_ = true;
  endAfter_ = keysTaken;
  endSignal_ = signal;
}

// ends_ is kept apart from the count because 0 is a valid count: it ends the program before the
// first key. Nothing clears the state, so each later check throws again.
void TestDevice::EndIfDue() const {
  if (ends_ && taken_ >= endAfter_) {
    throw ProgramEnd{endSignal_};
  }
}

// The end is checked before a key is taken, so the last counted key is still delivered: after
// EndAfter(2, signal) two polls return keys and the third throws, even if the script holds more.
// An empty script gives "" and leaves the count alone.
std::string TestDevice::PollKey() {
  EndIfDue();
  if (keys_.empty()) {
    return "";
  }
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  ++taken_;
  return key;
}

// Takes no key; it returns only if PollKey has one to give. The end is checked first, so a script
// of exactly keysTaken keys finishes with ProgramEnd and not with KeyScriptExhausted.
void TestDevice::WaitForKey() {
  EndIfDue();
  if (keys_.empty()) {
    throw KeyScriptExhausted();
  }
}

void TestDevice::PlayNotes(const std::vector<Note>& notes) {
  EndIfDue();
  // The waiting key is only looked at and stays in the script for the next PollKey.
  const bool keyWaiting = !keys_.empty();
  sounds_.push_back(
      SoundEvent{SequenceName(notes), keyWaiting ? 0.0 : TotalSeconds(notes), keyWaiting});
}

void TestDevice::Beep() {
  // The empty name is what tells a beep from notes. No end is checked here, so a beep is recorded
  // even when the end is due.
  sounds_.push_back(SoundEvent{"", 0.0});
}

namespace {

struct NamedKey {
  std::string name;
  std::string key;
};

// The editing keys by name, alone and with Ctrl ("c-home") and Alt ("alt-home").
struct EditingKey {
  std::string_view name;
  std::uint8_t plain;
  std::uint8_t ctrl;
  std::uint8_t alt;
};
constexpr EditingKey kEditingKeys[] = {
    {"left", kLeftScan, kCtrlLeftScan, kAltLeftScan},
    {"right", kRightScan, kCtrlRightScan, kAltRightScan},
    {"up", kUpScan, kCtrlUpScan, kAltUpScan},
    {"down", kDownScan, kCtrlDownScan, kAltDownScan},
    {"home", kHomeScan, kCtrlHomeScan, kAltHomeScan},
    {"end", kEndScan, kCtrlEndScan, kAltEndScan},
    {"pgup", kPageUpScan, kCtrlPageUpScan, kAltPageUpScan},
    {"pgdn", kPageDownScan, kCtrlPageDownScan, kAltPageDownScan},
    {"ins", kInsertScan, kCtrlInsertScan, kAltInsertScan},
    {"del", kDeleteScan, kCtrlDeleteScan, kAltDeleteScan},
};

// F1-F12 with a modifier prefix ("", "s-", "c-", "alt-"): the scan codes of F1 and of F11.
struct FunctionBlock {
  std::string_view prefix;
  std::uint8_t f1;
  std::uint8_t f11;
};
constexpr FunctionBlock kFunctionBlocks[] = {{"", kF1Scan, kF11Scan},
                                             {"s-", kShiftF1Scan, kShiftF11Scan},
                                             {"c-", kCtrlF1Scan, kCtrlF11Scan},
                                             {"alt-", kAltF1Scan, kAltF11Scan}};
constexpr int kFunctionKeys = 12;
constexpr int kFirstRunOfFunctionKeys = 10;  // F1-F10; F11 and F12 come elsewhere

// Built once, on the first call, and shared afterwards. Names must be in lower case, because
// KeyNamed lowers the script's name before comparing; should a name occur twice, the earlier entry
// wins.
const std::vector<NamedKey>& NamedKeys() {
  static const std::vector<NamedKey> keys = [] {
    std::vector<NamedKey> table = {
        {"enter", CharacterKey(kEnter)},
        {"esc", CharacterKey(kEsc)},
        {"tab", CharacterKey(kTab)},
        {"s-tab", ExtendedKey(kShiftTabScan)},
        {"bs", CharacterKey(kBackspace)},
        {"centre", ExtendedKey(kCentreScan)},
        {"c-centre", ExtendedKey(kCtrlCentreScan)},
        {"alt-bs", ExtendedKey(kAltBackspaceScan)},
        {"alt-enter", ExtendedKey(kAltEnterScan)},
        {"alt-tab", ExtendedKey(kAltTabScan)},
        {"alt-0", ExtendedKey(kAltZeroScan)},
        {"alt--", ExtendedKey(kAltMinusScan)},
        {"alt-=", ExtendedKey(kAltEqualsScan)},
        {"<", "<"},
    };
    auto add = [&table](std::string name, std::string key) {
      table.push_back({std::move(name), std::move(key)});
    };
    for (const EditingKey& key : kEditingKeys) {
      add(std::string(key.name), ExtendedKey(key.plain));
      add("c-" + std::string(key.name), ExtendedKey(key.ctrl));
      add("alt-" + std::string(key.name), ExtendedKey(key.alt));
    }
    for (const FunctionBlock& block : kFunctionBlocks) {
      for (int number = 1; number <= kFunctionKeys; ++number) {
        // The codes run on from f1 up to F10 and start again from f11: number 10 gives f1 + 9,
        // number 11 gives f11 + 0 and number 12 gives f11 + 1.
        const int scan = number <= kFirstRunOfFunctionKeys
                             ? block.f1 + number - 1
                             : block.f11 + number - kFirstRunOfFunctionKeys - 1;
        add(std::string(block.prefix) + "f" + std::to_string(number),
            ExtendedKey(static_cast<std::uint8_t>(scan)));
      }
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      // The table is indexed by the letter's place in the alphabet, 0 for a and 25 for z.
      add(std::string("alt-") + letter, ExtendedKey(kAltLetterScans[letter - 'a']));
    }
    // Starts at 1 because alt-0 has its own entry above; digit 9 gives kAltOneScan + 8.
    for (char digit = '1'; digit <= '9'; ++digit) {
      add(std::string("alt-") + digit,
          ExtendedKey(static_cast<std::uint8_t>(kAltOneScan + digit - '1')));
    }
    for (const AltPunctuationScan& row : kAltPunctuationScans) {
      add(std::string("alt-") + row.key, ExtendedKey(row.scan));
    }
    return table;
  }();
  return keys;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& character : lower) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes from 0x80 up have where char is signed.
    character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  }
  return lower;
}

// The number after prefix in name ("f" + "10"), or -1 when name is not prefix + 1-3 digits.
int NumberAfter(std::string_view name, std::string_view prefix) {
  // At least one and at most three characters may follow the prefix, which keeps the value at 999
  // or below, so the sum cannot overflow.
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 3 ||
      name.substr(0, prefix.size()) != prefix) {
    return -1;
  }
  int value = 0;
  for (const char digit : name.substr(prefix.size())) {
    if (std::isdigit(static_cast<unsigned char>(digit)) == 0) {
      return -1;
    }
    // For "#130" the value goes 1, 13, 130.
    value = value * 10 + (digit - '0');
  }
  return value;
}

// Looks in the table first and only then tries the numeric forms. Letter case does not matter, so
// <X59> and <x59> are the same key; the error message quotes the name as the script spelt it.
std::string KeyNamed(std::string_view original) {
  const std::string name = Lower(original);
  for (const NamedKey& entry : NamedKeys()) {
    if (entry.name == name) {
      return entry.key;
    }
  }
  // The limit is checked here because three digits can exceed a byte: <#256> fails this test, does
  // not match the x form either, and ends in the exception below.
  if (const int code = NumberAfter(name, "#"); code >= 0 && code <= 255) {
    return CharacterKey(static_cast<char>(code));
  }
  if (const int scan = NumberAfter(name, "x"); scan >= 0 && scan <= 255) {
    return ExtendedKey(static_cast<std::uint8_t>(scan));
  }
  throw std::invalid_argument("ParseKeys: unknown key name <" + std::string(original) + ">");
}

// Decodes the UTF-8 character at position into its code page 437 byte, advancing past it.
std::string PlainCharacter(std::string_view script, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(script[position]);
  if (lead < 0x80) {
    ++position;
    return std::string(1, static_cast<char>(lead));
  }
  // The lead byte tells the length of the sequence. 0x80 to 0xBF are continuation bytes and cannot
  // start a character, so they give 0 and are refused, as is a sequence cut off by the end of the
  // script.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || position + length > script.size()) {
    throw std::invalid_argument("ParseKeys: the script is not valid UTF-8");
  }
  // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. For C3 A9 this leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9, which is é.
  char32_t character = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(script[position + i]);
    if ((next & 0xC0) != 0x80) {
      throw std::invalid_argument("ParseKeys: the script is not valid UTF-8");
    }
    character = (character << 6) | (next & 0x3F);
  }
  position += length;
  const int byte = UnicodeToCp437(character);
  if (byte < 0) {
    throw std::invalid_argument("ParseKeys: a character with no code page 437 byte");
  }
  return std::string(1, static_cast<char>(byte));
}

}  // namespace

// Each turn moves position past one character or one bracketed name, so the loop ends, and an
// empty script gives no keys. A bad script throws, so the caller gets no partial list. A ">"
// outside a name stands for itself.
std::vector<std::string> ParseKeys(std::string_view script) {
  std::vector<std::string> keys;
  std::size_t position = 0;
  while (position < script.size()) {
    if (script[position] != '<') {
      keys.push_back(PlainCharacter(script, position));
      continue;
    }
    // "<<>" names "<" itself, so the name is the text up to the first ">" after the second byte.
    const std::size_t close = script.find('>', position + 2);
    // This also catches a "<" that is the last character, as a search starting beyond the end
    // finds nothing.
    if (close == std::string_view::npos) {
      throw std::invalid_argument("ParseKeys: a key name with no closing \">\"");
    }
    // Cuts out the text between the brackets: for "<<>" at 0, close is 2 and the name is the one
    // character "<", which the table holds as a key.
    keys.push_back(KeyNamed(script.substr(position + 1, close - position - 1)));
    position = close + 1;
  }
  return keys;
}

}  // namespace console

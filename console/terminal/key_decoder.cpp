// Cutting the byte stream into keys. An Esc starts a sequence (CSI "Esc [", SS3 "Esc O", or
// one of the description's), a control string, an Alt key (Esc and one byte) or, before
// another Esc, stands alone; anything else is one character. The bytes waiting are at most one
// sequence long (kLongestSequence): a longer one is no key and is swallowed as it comes, and so
// is a control string, so no input makes the work per byte grow.
#include "console/terminal/key_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <utility>

#include "calendar_math/ascii.h"
#include "console/keys.h"

namespace console {

namespace {

// The looks are counted for the key decoder's fuzzer alone, which builds these sources with
// CALENDARIO_COUNT_DECODER_LOOKS to hold decoding linear: the program counts nothing per byte.
#ifdef CALENDARIO_COUNT_DECODER_LOOKS
constexpr bool kCountLooks = true;
#else
constexpr bool kCountLooks = false;
#endif

constexpr std::size_t kLongestSequence = 32;
constexpr int kDefaultEscapeDelay = 100;  // ms: an arrow's bytes 60 ms apart are still an arrow
constexpr int kLongestEscapeDelay = 10000;
constexpr char kCsiIntroducer = '[';
constexpr char kSs3Introducer = 'O';
constexpr std::size_t kIntroducerLength = 2;  // Esc and [ or O
constexpr std::uint8_t kFirstIntermediate = 0x20;
constexpr std::uint8_t kLastIntermediate = 0x2F;
constexpr std::uint8_t kFirstParameter = 0x30;
constexpr std::uint8_t kLastParameter = 0x3F;
constexpr std::uint8_t kFirstFinal = 0x40;
constexpr std::uint8_t kLastFinal = 0x7E;
constexpr char kOldMouseFinal = 'M';
constexpr char kRxvtShiftFinal = '$';
constexpr std::size_t kOldMouseLength = 6;       // Esc [ M and three bytes
constexpr std::size_t kLinuxFunctionLength = 4;  // Esc [ [ and a letter
constexpr std::uint8_t kFirstNonAscii = 0x80;
constexpr char kBell = 7;
constexpr char kStringTerminatorFinal = '\\';  // Esc \ is ST
// A control string longer than this is taken for a stray introducer: what follows is decoded
// again, so that one cannot swallow a whole paste. Answers and titles are far shorter.
constexpr std::size_t kLongestString = 4096;

// Orders table entries against a sequence, for the binary searches.
constexpr auto SequenceBefore = [](const auto& entry, std::string_view sequence) {
  return entry.sequence < sequence;
};

std::uint8_t Byte(char byte) {
  return static_cast<std::uint8_t>(byte);
}
bool IsParameter(char byte) {
  return Byte(byte) >= kFirstParameter && Byte(byte) <= kLastParameter;
}
bool IsIntermediate(char byte) {
  return Byte(byte) >= kFirstIntermediate && Byte(byte) <= kLastIntermediate;
}
bool IsFinal(char byte) {
  return Byte(byte) >= kFirstFinal && Byte(byte) <= kLastFinal;
}
// The byte after Esc that opens a control string: OSC ], DCS P, APC _, PM ^, SOS X.
bool OpensString(char byte) {
  return byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X';
}

// UTF-8: the length a lead byte announces and the range its second byte must fall in (which
// rules out overlong forms, surrogates and code points past U+10FFFF); length 0 for a byte that
// cannot lead.
struct Utf8Lead {
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
};
Utf8Lead LeadOf(std::uint8_t byte) {
  if (byte >= 0xC2 && byte <= 0xDF) {
    return {2};
  }
  if (byte == 0xE0) {
    return {3, 0xA0, 0xBF};
  }
  if (byte == 0xED) {
    return {3, 0x80, 0x9F};
  }
  if (byte >= 0xE1 && byte <= 0xEF) {
    return {3};
  }
  if (byte == 0xF0) {
    return {4, 0x90, 0xBF};
  }
  if (byte >= 0xF1 && byte <= 0xF3) {
    return {4};
  }
  if (byte == 0xF4) {
    return {4, 0x80, 0x8F};
  }
  return {};
}

}  // namespace

KeyDecoder::KeyDecoder(const std::function<std::string(const char*)>& keyString,
                       std::function<int(unsigned char)> byteCharacter, std::string ping)
    : byteCharacter_(std::move(byteCharacter)) {
  // The first entry for a sequence wins: the ping, then the keypad's digits and signs (the
  // descriptions call some of them Home, End and so on, as a PC keypad without NumLock), then
  // the description's own keys. Sequences the description lacks go by the rules of the table.
  std::vector<DescribedKey> describedKeys = DescriptionKeys(keyString);
  table_.reserve(1 + std::strlen(kKeypadFinals) + describedKeys.size());  // one block
  if (!ping.empty()) {
    table_.push_back({std::move(ping), "", true});
  }
  for (const char* final = kKeypadFinals; *final != '\0'; ++final) {
    const std::string sequence = {kEsc, kSs3Introducer, *final};
    table_.push_back({sequence, Ss3Key("", *final)});
  }
  for (DescribedKey& described : describedKeys) {
    if (described.sequence.size() <= kLongestSequence) {
      table_.push_back({std::move(described.sequence), std::move(described.key)});
    }
  }
  // Sorted by sequence, entries of one sequence in the order they came in: an order of the
  // positions, which costs far less code than a stable sort of the entries themselves.
  std::vector<std::size_t> order(table_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    const int compared = table_[a].sequence.compare(table_[b].sequence);
    return compared < 0 || (compared == 0 && a < b);
  });
  std::vector<Entry> sorted;
  sorted.reserve(table_.size());
  for (const std::size_t position : order) {
    sorted.push_back(std::move(table_[position]));
  }
  table_ = std::move(sorted);
  table_.erase(std::unique(table_.begin(), table_.end(),
                           [](const Entry& a, const Entry& b) { return a.sequence == b.sequence; }),
               table_.end());
  for (const Entry& entry : table_) {
    longestEntry_ = std::max(longestEntry_, entry.sequence.size());
  }
}

std::vector<std::string> KeyDecoder::Decode(std::string_view bytes) {
  std::vector<std::string> keys;
  for (const char byte : bytes) {
    Feed(byte, keys);
  }
  return keys;
}

std::vector<std::string> KeyDecoder::Expire() {
  std::vector<std::string> keys;
  skipping_ = false;
  DropString();
  Settle(true, keys);
  return keys;
}

// A control string cut short by the Esc delay is dropped; an Esc that came last in it stands
// alone. (While a string is open nothing else waits.)
void KeyDecoder::DropString() {
  if (std::exchange(string_, String::kNone) == String::kAfterEsc) {
    pending_.push_back(kEsc);
  }
}

void KeyDecoder::Feed(char byte, std::vector<std::string>& keys) {
  if (string_ != String::kNone && SwallowedByString(byte)) {
    return;
  }
  if (skipping_) {
    // The rest of a sequence too long to be a key, up to its final byte.
    if (IsParameter(byte) || IsIntermediate(byte)) {
      return;
    }
    skipping_ = false;
    if (IsFinal(byte)) {
      return;
    }
  }
  pending_.push_back(byte);
  Settle(false, keys);
}

// Takes a byte of the control string being swallowed: true when it belongs to the string,
// false when the string has ended before it (an Esc that is not ST waits again, with the byte
// after it, to be decoded afresh; so does a byte past the longest string).
bool KeyDecoder::SwallowedByString(char byte) {
  if (string_ == String::kAfterEsc) {
    string_ = String::kNone;
    if (byte == kStringTerminatorFinal) {
      return true;
    }
    pending_.push_back(kEsc);
    return false;
  }
  if (byte == kBell) {
    string_ = String::kNone;
    return true;
  }
  if (byte == kEsc) {
    string_ = String::kAfterEsc;
    return true;
  }
  if (++stringLength_ > kLongestString) {
    string_ = String::kNone;
    return false;
  }
  return true;
}

void KeyDecoder::Settle(bool expired, std::vector<std::string>& keys) {
  // Linear whatever the bytes: each decision either takes bytes or ends the loop, and looks at
  // no more than one sequence's worth (pending_ never holds more).
  while (!pending_.empty()) {
    if constexpr (kCountLooks) {
      ++looks_;
    }
    const Step step = Decide(expired);
    if (step.consumed == 0) {
      return;
    }
    pending_.erase(0, step.consumed);
    if (step.ping) {
      ++pings_;
    } else if (!step.key.empty()) {
      keys.push_back(step.key);
    }
    if (step.skip) {
      skipping_ = true;
    }
    if (step.string) {
      // The bytes after the introducer are the string's: fed to it again, one by one.
      string_ = String::kInside;
      stringLength_ = 0;
      const std::string rest = std::exchange(pending_, {});
      for (const char byte : rest) {
        Feed(byte, keys);
      }
      if (!expired) {
        return;
      }
      DropString();  // the delay has passed: the string is cut short
    }
  }
}

KeyDecoder::Step KeyDecoder::Decide(bool expired) const {
  const char first = pending_.front();
  if (first == kEsc) {
    return DecideEscape(expired);
  }
  if (Byte(first) < kFirstNonAscii) {
    return {1, PlainKey(first)};
  }
  return DecideCharacter(pending_, expired);
}

KeyDecoder::Step KeyDecoder::DecideEscape(bool expired) const {
  if (pending_.size() == 1) {
    return expired ? Step{1, CharacterKey(kEsc)} : Step{};
  }
  const char second = pending_[1];
  if (second == kEsc) {
    return {1, CharacterKey(kEsc)};  // Esc Esc is two presses of Esc, never Alt+Esc
  }
  if (const Entry* entry = Match(); entry != nullptr) {
    return {entry->sequence.size(), entry->key, entry->ping};
  }
  if (!expired && BeginsAnEntry()) {
    return {};
  }
  if (OpensString(second)) {
    // Alone, the introducer is the Alt key it also is; with anything after it, a string.
    if (pending_.size() == kIntroducerLength) {
      return expired ? Step{kIntroducerLength, AltKey(second)} : Step{};
    }
    Step string{kIntroducerLength, ""};
    string.string = true;
    return string;
  }
  if (second == kCsiIntroducer || second == kSs3Introducer) {
    return DecideSequence(expired);
  }
  if (Byte(second) >= kFirstNonAscii) {
    // Alt with a character beyond ASCII: no PC code, but the character goes whole.
    const Step character = DecideCharacter(std::string_view(pending_).substr(1), expired);
    return character.consumed == 0 ? Step{} : Step{1 + character.consumed, ""};
  }
  return {kIntroducerLength, AltKey(second)};
}

// The table entry (a sequence of the description's, the keypad's or the ping) the pending
// bytes begin with, or nullptr.
const KeyDecoder::Entry* KeyDecoder::Match() const {
  const std::size_t longest = std::min(pending_.size(), longestEntry_);
  for (std::size_t length = kIntroducerLength; length <= longest; ++length) {
    const std::string_view head = std::string_view(pending_).substr(0, length);
    const auto found = std::lower_bound(table_.begin(), table_.end(), head, SequenceBefore);
    if (found != table_.end() && found->sequence == head) {
      return &*found;
    }
  }
  return nullptr;
}

// Whether the pending bytes are the start of a longer table entry.
bool KeyDecoder::BeginsAnEntry() const {
  const auto next = std::lower_bound(table_.begin(), table_.end(), pending_, SequenceBefore);
  return next != table_.end() && next->sequence.starts_with(pending_);
}

// Esc [ or Esc O and what follows: parameters, intermediates (CSI only) and a final byte. A
// byte that fits nowhere ends the sequence before it and is decoded afresh.
KeyDecoder::Step KeyDecoder::DecideSequence(bool expired) const {
  const std::string_view bytes = pending_;
  const bool csi = bytes[1] == kCsiIntroducer;
  const std::string alone = AltKey(bytes[1]);  // Alt+[ or Alt+Shift+O, typed on its own
  if (csi && bytes.size() > kIntroducerLength && bytes[kIntroducerLength] == kCsiIntroducer) {
    if (bytes.size() < kLinuxFunctionLength) {
      return expired ? Step{bytes.size(), ""} : Step{};
    }
    if (!IsFinal(bytes[kLinuxFunctionLength - 1])) {
      return {kLinuxFunctionLength - 1, ""};
    }
    return {kLinuxFunctionLength, LinuxFunctionKey(bytes[kLinuxFunctionLength - 1])};
  }
  std::size_t end = kIntroducerLength;
  while (end < bytes.size() && IsParameter(bytes[end])) {
    ++end;
  }
  // rxvt ends its Shift+ keys with "$", an intermediate elsewhere: right after the parameters
  // of a CSI it is taken as the final byte.
  const bool rxvtShift = csi && end < bytes.size() && bytes[end] == kRxvtShiftFinal;
  while (csi && !rxvtShift && end < bytes.size() && IsIntermediate(bytes[end])) {
    ++end;
  }
  if (end == bytes.size()) {
    if (expired) {
      return {bytes.size(), bytes.size() == kIntroducerLength ? alone : ""};
    }
    return bytes.size() >= kLongestSequence ? Step{bytes.size(), "", false, true} : Step{};
  }
  const char final = bytes[end];
  if (!IsFinal(final) && !rxvtShift) {
    return {end, end == kIntroducerLength ? alone : ""};
  }
  const std::string_view middle = bytes.substr(kIntroducerLength, end - kIntroducerLength);
  if (csi && final == kOldMouseFinal && middle.empty()) {
    // An old-style mouse report: three bytes more, whatever they are. Never asked for.
    if (bytes.size() < kOldMouseLength) {
      return expired ? Step{bytes.size(), ""} : Step{};
    }
    return {kOldMouseLength, ""};
  }
  return {end + 1, csi ? CsiKey(middle, final) : Ss3Key(middle, final)};
}

// One character from the front of bytes (a byte of 128 or more leads). In UTF-8, a byte that
// does not begin a valid character is taken alone as the Latin-1 character it would be, which a
// stray Latin-1 text means; the bytes after it are decoded afresh.
KeyDecoder::Step KeyDecoder::DecideCharacter(std::string_view bytes, bool expired) const {
  const std::uint8_t lead = Byte(bytes.front());
  if (byteCharacter_) {
    const int character = byteCharacter_(lead);
    return {1, character < 0 ? "" : CharacterKeyOf(static_cast<char32_t>(character))};
  }
  const Step latin1{1, CharacterKeyOf(lead)};
  const Utf8Lead utf8 = LeadOf(lead);
  if (utf8.length == 0) {
    return latin1;
  }
  constexpr std::uint8_t kContinuationBits = 0x3F;
  constexpr int kBitsPerContinuation = 6;
  char32_t character = lead & (0x7F >> utf8.length);
  for (std::size_t i = 1; i < utf8.length; ++i) {
    if (i >= bytes.size()) {
      return expired ? latin1 : Step{};
    }
    const std::uint8_t next = Byte(bytes[i]);
    const std::uint8_t low = i == 1 ? utf8.low : std::uint8_t{0x80};
    const std::uint8_t high = i == 1 ? utf8.high : std::uint8_t{0xBF};
    if (next < low || next > high) {
      return latin1;
    }
    character = (character << kBitsPerContinuation) | (next & kContinuationBits);
  }
  return {utf8.length, CharacterKeyOf(character)};
}

int EscapeDelayMilliseconds(const char* value) {
  if (value == nullptr) {
    return kDefaultEscapeDelay;
  }
  // Digits only, at most the longest delay: held one past it, a longer number is refused.
  const int milliseconds = calendar_math::DigitsValue(value, kLongestEscapeDelay + 1);
  return milliseconds < 0 || milliseconds > kLongestEscapeDelay ? kDefaultEscapeDelay
                                                                : milliseconds;
}

}  // namespace console

// The key table: every key a terminal can send, by the xterm modifier encodings (CSI 1;m X and
// CSI n;m ~, m - 1 holding 1 Shift, 2 Alt, 4 Ctrl, 8 Meta), the VT100 application keypad, the
// rxvt and Linux console variants, Esc before a byte for Alt, and the running terminal's own
// description, mapped to what a PC keyboard gives for the same key. Scan codes are a PC's.
#include "console/terminal/key_table.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "calendar_math/ascii.h"
#include "console/cp437.h"
#include "console/keys.h"

namespace console {

namespace {

// A key in PollKey's terms, or none.
struct Key {
  enum class Kind : std::uint8_t { kNone, kCharacter, kExtended };
  Kind kind = Kind::kNone;
  std::uint8_t code = 0;
  bool operator==(const Key&) const = default;
};

constexpr Key kNone{};
constexpr char kDeleteByte = 127;
constexpr char kLineFeed = 10;
constexpr Key Character(std::uint8_t code) {
  return {Key::Kind::kCharacter, code};
}
constexpr Key Scan(std::uint8_t code) {
  return {Key::Kind::kExtended, code};
}

std::string AsKey(Key key) {
  switch (key.kind) {
    case Key::Kind::kCharacter:
      return CharacterKey(static_cast<char>(key.code));
    case Key::Kind::kExtended:
      return ExtendedKey(key.code);
    case Key::Kind::kNone:
      break;
  }
  return "";
}

// What a key gives alone and with each single modifier. Where Shift does not change the key on
// a PC (the editing keys), shift equals plain; kNone where the PC has no code.
struct Variants {
  Key plain;
  Key shift;
  Key ctrl;
  Key alt;
};

constexpr Variants Editing(std::uint8_t plain, std::uint8_t ctrl, std::uint8_t alt) {
  return {Scan(plain), Scan(plain), Scan(ctrl), Scan(alt)};
}

constexpr Variants kUp = Editing(kUpScan, kCtrlUpScan, kAltUpScan);
constexpr Variants kDown = Editing(kDownScan, kCtrlDownScan, kAltDownScan);
constexpr Variants kLeft = Editing(kLeftScan, kCtrlLeftScan, kAltLeftScan);
constexpr Variants kRight = Editing(kRightScan, kCtrlRightScan, kAltRightScan);
constexpr Variants kHome = Editing(kHomeScan, kCtrlHomeScan, kAltHomeScan);
constexpr Variants kEnd = Editing(kEndScan, kCtrlEndScan, kAltEndScan);
constexpr Variants kPageUp = Editing(kPageUpScan, kCtrlPageUpScan, kAltPageUpScan);
constexpr Variants kPageDown = Editing(kPageDownScan, kCtrlPageDownScan, kAltPageDownScan);
constexpr Variants kInsert = Editing(kInsertScan, kCtrlInsertScan, kAltInsertScan);
constexpr Variants kDelete = Editing(kDeleteScan, kCtrlDeleteScan, kAltDeleteScan);
constexpr Variants kCentre = {Scan(kCentreScan), kNone, Scan(kCtrlCentreScan), kNone};
constexpr Variants kShiftTab = {Scan(kShiftTabScan), Scan(kShiftTabScan), kNone, kNone};
constexpr Variants kEnterKey = {Character(kEnter), kNone, kNone, kNone};

constexpr int kFunctionKeys = 12;
constexpr int kPcFunctionKeys = 10;  // F1-F10 in one run of codes, F11 and F12 in another

// F1-F12 (number 1-12).
Variants Function(int number) {
  if (number <= kPcFunctionKeys) {
    const auto offset = static_cast<std::uint8_t>(number - 1);
    return {Scan(kF1Scan + offset), Scan(kShiftF1Scan + offset), Scan(kCtrlF1Scan + offset),
            Scan(kAltF1Scan + offset)};
  }
  const auto offset = static_cast<std::uint8_t>(number - kPcFunctionKeys - 1);
  return {Scan(kF11Scan + offset), Scan(kShiftF11Scan + offset), Scan(kCtrlF11Scan + offset),
          Scan(kAltF11Scan + offset)};
}

// The xterm modifier parameter: 1 + the sum of 1 Shift, 2 Alt, 4 Ctrl, 8 Meta.
constexpr int kNoModifier = 1;
constexpr int kShiftBit = 1;
constexpr int kAltBit = 2;
constexpr int kCtrlBit = 4;
constexpr int kLastModifier = 8;  // Meta and beyond have no PC code
constexpr int kShiftModifier = kNoModifier + kShiftBit;
constexpr int kCtrlModifier = kNoModifier + kCtrlBit;
constexpr int kCtrlShiftModifier = kNoModifier + kCtrlBit + kShiftBit;

// The key with one modifier at most, as a PC has it; two or more have no code.
Key WithModifier(const Variants& key, int modifier) {
  if (modifier < kNoModifier || modifier > kLastModifier) {
    return kNone;
  }
  const int bits = modifier - kNoModifier;
  const bool shift = (bits & kShiftBit) != 0 && key.shift != key.plain;
  const bool alt = (bits & kAltBit) != 0;
  const bool ctrl = (bits & kCtrlBit) != 0;
  if (static_cast<int>(shift) + static_cast<int>(alt) + static_cast<int>(ctrl) > 1) {
    return kNone;
  }
  return shift ? key.shift : alt ? key.alt : ctrl ? key.ctrl : key.plain;
}

// The parameters of a sequence: at most two numbers separated by ";", an empty one counting as
// absent. false for anything else (private markers, sub-parameters, intermediates).
constexpr int kLargestParameter = 9999;
struct Parameters {
  int count = 0;
  int values[2] = {0, 0};  // 0 where absent
};
bool Parse(std::string_view middle, Parameters& parameters) {
  parameters = {};
  if (middle.empty()) {
    return true;
  }
  parameters.count = 1;
  for (std::size_t at = 0; at < middle.size();) {
    if (middle[at] == ';') {
      if (parameters.count == 2) {
        return false;
      }
      ++parameters.count;
      ++at;
      continue;
    }
    // Held one past the largest, so that a longer number is refused.
    const int value = calendar_math::ReadDigits(middle, at, kLargestParameter + 1);
    if (value < 0 || value > kLargestParameter) {
      return false;
    }
    parameters.values[parameters.count - 1] = value;
  }
  return true;
}

// The modifier of a letter-final sequence: none, "1;m" or (in old SS3 forms) "m" alone;
// 0 when the parameters fit none of these.
int LetterModifier(std::string_view middle, bool bareModifier) {
  Parameters parameters;
  if (!Parse(middle, parameters)) {
    return 0;
  }
  if (parameters.count == 0) {
    return kNoModifier;
  }
  if (parameters.count == 1) {
    if (parameters.values[0] == kNoModifier) {
      return kNoModifier;
    }
    return bareModifier ? parameters.values[0] : 0;
  }
  return parameters.values[0] == kNoModifier ? parameters.values[1] : 0;
}

// The keys that CSI and SS3 sequences share by their final byte.
const Variants* LetterKey(char final) {
  switch (final) {
    case 'A':
      return &kUp;
    case 'B':
      return &kDown;
    case 'C':
      return &kRight;
    case 'D':
      return &kLeft;
    case 'H':
      return &kHome;
    case 'F':
      return &kEnd;
    case 'E':  // xterm's keypad centre
    case 'G':  // the Linux console's
      return &kCentre;
    default:
      break;
  }
  return nullptr;
}

// F1-F4 as the finals P-S (CSI 1;m P, SS3 P): 1-4, or 0.
int FunctionOfFinal(char final) {
  return final >= 'P' && final <= 'S' ? final - 'P' + 1 : 0;
}

// The VT220 keys by the number before "~".
const Variants* TildeKey(int number) {
  static const Variants kFunctions[kFunctionKeys] = {
      Function(1), Function(2), Function(3), Function(4),  Function(5),  Function(6),
      Function(7), Function(8), Function(9), Function(10), Function(11), Function(12)};
  // 11-15 F1-F5, 17-21 F6-F10, 23 F11, 24 F12: the gaps are where the VT220 had none.
  static constexpr int kFunctionNumbers[kFunctionKeys] = {11, 12, 13, 14, 15, 17,
                                                          18, 19, 20, 21, 23, 24};
  switch (number) {
    case 1:
    case 7:  // rxvt
      return &kHome;
    case 2:
      return &kInsert;
    case 3:
      return &kDelete;
    case 4:
    case 8:  // rxvt
      return &kEnd;
    case 5:
      return &kPageUp;
    case 6:
      return &kPageDown;
    default:
      break;
  }
  for (int i = 0; i < kFunctionKeys; ++i) {
    if (kFunctionNumbers[i] == number) {
      return &kFunctions[i];
    }
  }
  return nullptr;
}

// The keypad in application mode: the character printed on each key.
Key KeypadKey(char final) {
  if (final >= 'p' && final <= 'y') {
    return Character(static_cast<std::uint8_t>('0' + final - 'p'));
  }
  switch (final) {
    case 'M':
      return Character(kEnter);
    case 'X':
      return Character('=');
    case 'j':
      return Character('*');
    case 'k':
      return Character('+');
    case 'l':
      return Character(',');
    case 'm':
      return Character('-');
    case 'n':
      return Character('.');
    case 'o':
      return Character('/');
    default:
      break;
  }
  return kNone;
}

// rxvt's arrows with Shift (CSI a-d) and with Ctrl (SS3 a-d).
const Variants* RxvtArrow(char final) {
  static const Variants* const kArrows[] = {&kUp, &kDown, &kRight, &kLeft};
  return final >= 'a' && final <= 'd' ? kArrows[final - 'a'] : nullptr;
}

// Capability names of the description and their keys.
struct CapabilityRow {
  const char* name;
  Key key;
};
const CapabilityRow kCapabilityRows[] = {
    {"kcuu1", kUp.plain},      {"kcud1", kDown.plain},    {"kcub1", kLeft.plain},
    {"kcuf1", kRight.plain},   {"khome", kHome.plain},    {"kend", kEnd.plain},
    {"kpp", kPageUp.plain},    {"knp", kPageDown.plain},  {"kich1", kInsert.plain},
    {"kdch1", kDelete.plain},  {"kcbt", kShiftTab.plain}, {"kcbt2", kShiftTab.plain},
    {"kent", kEnterKey.plain}, {"kfnd", kHome.plain},     {"kslt", kEnd.plain},
    {"kb2", kCentre.plain},    {"ka1", kHome.plain},      {"ka3", kPageUp.plain},
    {"kc1", kEnd.plain},       {"kc3", kPageDown.plain},  {"kri", kUp.shift},
    {"kind", kDown.shift},     {"kLFT", kLeft.shift},     {"kRIT", kRight.shift},
    {"kHOM", kHome.shift},     {"kEND", kEnd.shift},      {"kPRV", kPageUp.shift},
    {"kNXT", kPageDown.shift}, {"kIC", kInsert.shift},    {"kDC", kDelete.shift},
};

// The extended names of the editing keys, with 3 (Alt) or 5 (Ctrl) after them.
struct ExtendedRow {
  const char* name;
  const Variants* key;
};
const ExtendedRow kExtendedRows[] = {
    {"kUP", &kUp},   {"kDN", &kDown},    {"kLFT", &kLeft},     {"kRIT", &kRight}, {"kHOM", &kHome},
    {"kEND", &kEnd}, {"kPRV", &kPageUp}, {"kNXT", &kPageDown}, {"kIC", &kInsert}, {"kDC", &kDelete},
};

// The description's function keys by the ncurses convention: kf1-kf12 plain, kf13-kf24 with
// Shift, kf25-kf36 with Ctrl, kf49-kf60 with Alt (kf37-kf48, Ctrl+Shift, have no PC code).
constexpr int kShiftBlock = 12;
constexpr int kCtrlBlock = 24;
constexpr int kAltBlock = 48;

// What CSI and SS3 sequences share by their final byte: rxvt's arrows (which carry
// rxvtModifier), the cursor and editing letters and F1-F4, with the modifier in middle
// (bareModifier: as a lone number, as some terminals send it after SS3); "" for none.
std::string FinalKey(std::string_view middle, char final, int rxvtModifier, bool bareModifier) {
  if (const Variants* arrow = RxvtArrow(final); arrow != nullptr) {
    return middle.empty() ? AsKey(WithModifier(*arrow, rxvtModifier)) : "";
  }
  const int modifier = LetterModifier(middle, bareModifier);
  if (const Variants* key = LetterKey(final); key != nullptr) {
    return AsKey(WithModifier(*key, modifier));
  }
  if (const int number = FunctionOfFinal(final); number != 0) {
    return AsKey(WithModifier(Function(number), modifier));
  }
  return "";
}

}  // namespace

std::vector<DescribedKey> DescriptionKeys(
    const std::function<std::string(const char*)>& keyString) {
  std::vector<DescribedKey> keys;
  // Room for every capability at once: a chain of ever larger blocks would stay behind in the
  // heap, touched, for the rest of the run.
  keys.reserve(std::size(kCapabilityRows) + 2 * std::size(kExtendedRows) + 4 * kFunctionKeys);
  auto add = [&](const std::string& name, Key key) {
    std::string sequence = keyString(name.c_str());
    if (sequence.size() >= 2 && sequence[0] == kEsc && key != kNone) {
      keys.push_back({std::move(sequence), AsKey(key)});
    }
  };
  for (const CapabilityRow& row : kCapabilityRows) {
    add(row.name, row.key);
  }
  for (const ExtendedRow& row : kExtendedRows) {
    add(std::string(row.name) + "3", row.key->alt);
    add(std::string(row.name) + "5", row.key->ctrl);
  }
  for (int number = 1; number <= kFunctionKeys; ++number) {
    const Variants key = Function(number);
    const std::string n = std::to_string(number);
    add("kf" + n, key.plain);
    add("kf" + std::to_string(kShiftBlock + number), key.shift);
    add("kf" + std::to_string(kCtrlBlock + number), key.ctrl);
    add("kf" + std::to_string(kAltBlock + number), key.alt);
  }
  return keys;
}

std::string CsiKey(std::string_view middle, char final) {
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    Parameters parameters;
    if (!Parse(middle, parameters) || parameters.count == 0) {
      return "";
    }
    const Variants* key = TildeKey(parameters.values[0]);
    if (key == nullptr) {
      return "";
    }
    int modifier = parameters.count == 2 ? parameters.values[1] : kNoModifier;
    if (final != '~') {
      if (parameters.count != 1) {
        return "";
      }
      // rxvt's modified editing and function keys.
      modifier = final == '^' ? kCtrlModifier : final == '$' ? kShiftModifier : kCtrlShiftModifier;
    }
    return AsKey(WithModifier(*key, modifier));
  }
  if (final == 'Z') {
    return AsKey(WithModifier(kShiftTab, LetterModifier(middle, false)));
  }
  return FinalKey(middle, final, kShiftModifier, false);  // or "": focus reports, unknown finals
}

std::string Ss3Key(std::string_view middle, char final) {
  if (const Key keypad = KeypadKey(final); keypad != kNone) {
    return middle.empty() ? AsKey(keypad) : "";
  }
  return FinalKey(middle, final, kCtrlModifier, true);
}

std::string LinuxFunctionKey(char final) {
  constexpr int kLinuxFunctionKeys = 5;
  if (final >= 'A' && final < 'A' + kLinuxFunctionKeys) {
    return AsKey(Function(final - 'A' + 1).plain);
  }
  return "";
}

std::string AltKey(char byte) {
  if (byte >= 'a' && byte <= 'z') {
    return ExtendedKey(kAltLetterScans[byte - 'a']);
  }
  if (byte >= 'A' && byte <= 'Z') {
    return ExtendedKey(kAltLetterScans[byte - 'A']);
  }
  if (byte >= '1' && byte <= '9') {
    return ExtendedKey(static_cast<std::uint8_t>(kAltOneScan + byte - '1'));
  }
  for (const AltPunctuationScan& row : kAltPunctuationScans) {
    if (row.key == byte) {
      return ExtendedKey(row.scan);
    }
  }
  switch (byte) {
    case '0':
      return ExtendedKey(kAltZeroScan);
    case '-':
      return ExtendedKey(kAltMinusScan);
    case '=':
      return ExtendedKey(kAltEqualsScan);
    case kDeleteByte:
    case kBackspace:
      return ExtendedKey(kAltBackspaceScan);
    case kEnter:
    case kLineFeed:
      return ExtendedKey(kAltEnterScan);
    case kTab:
      return ExtendedKey(kAltTabScan);
    case ' ':
      return CharacterKey(' ');  // a PC gives Alt+Space as the space character
    default:
      break;
  }
  return "";  // shifted punctuation, Ctrl+Alt: no PC code
}

std::string PlainKey(char byte) {
  switch (byte) {
    case 0:
      return "";  // Ctrl+Space: a lone "\0" would read as the start of an extended key
    case kBackspace:
    case kDeleteByte:
      return CharacterKey(kBackspace);
    case kLineFeed:
    case kEnter:
      return CharacterKey(kEnter);
    default:
      break;
  }
  return CharacterKey(byte);
}

std::string CharacterKeyOf(char32_t character) {
  if (character < U'\x80') {
    return PlainKey(static_cast<char>(character));
  }
  const int code = UnicodeToCp437(character);
  return code < 0 ? "" : CharacterKey(static_cast<char>(code));
}

}  // namespace console

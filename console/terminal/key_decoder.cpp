// The key table: every key the program knows, by the ncurses code the terminal's description
// gives it, by the name of an extended capability, or by a sequence bound at start-up; and the
// rules for plain characters and for what follows an Esc. Scan codes are those of a PC keyboard.
#include "console/terminal/key_decoder.h"

#include <curses.h>

#include <algorithm>
#include <cstdint>

#include "console/cp437.h"
#include "console/keys.h"

namespace console {

namespace {

// A key in PollKey's terms: a character code or an extended key's scan code.
struct Key {
  bool extended = false;
  std::uint8_t code = 0;
};

constexpr Key Character(std::uint8_t code) {
  return {false, code};
}
constexpr Key Scan(std::uint8_t code) {
  return {true, code};
}

constexpr Key kBackspaceKey = Character(kBackspace);
constexpr Key kEnterKey = Character(kEnter);
constexpr Key kEscKey = Character(kEsc);
constexpr Key kShiftTab = Scan(kShiftTabScan);
constexpr Key kHome = Scan(kHomeScan);
constexpr Key kUp = Scan(kUpScan);
constexpr Key kPageUp = Scan(kPageUpScan);
constexpr Key kLeft = Scan(kLeftScan);
constexpr Key kRight = Scan(kRightScan);
constexpr Key kEnd = Scan(kEndScan);
constexpr Key kDown = Scan(kDownScan);
constexpr Key kPageDown = Scan(kPageDownScan);
constexpr Key kInsert = Scan(kInsertScan);
constexpr Key kDelete = Scan(kDeleteScan);
constexpr Key kCtrlLeft = Scan(kCtrlLeftScan);
constexpr Key kCtrlRight = Scan(kCtrlRightScan);

constexpr int kFunctionKeys = 12;

// Bytes terminals send for Backspace (DEL) and for Ctrl+J or a keypad Enter (LF).
constexpr int kDeleteByte = 127;
constexpr int kLineFeed = 10;

// ncurses numbers modified function keys in blocks of 12: Shift F13-F24, Ctrl F25-F36,
// Alt F49-F60; the xterm sequences carry the modifier as 2 Shift, 3 Alt, 5 Ctrl.
struct Modifier {
  int curses;     // the first ncurses function key number of the block, less one
  int parameter;  // the modifier parameter in the sequence
  std::uint8_t f1;
  int f11Offset;  // F11's scan code is kF11Scan + f11Offset
};
constexpr Modifier kModifiers[] = {
    {0, 1, kF1Scan, 0}, {12, 2, kShiftF1Scan, 2}, {24, 5, kCtrlF1Scan, 4}, {48, 3, kAltF1Scan, 6}};

Key FunctionKey(const Modifier& modifier, int number) {  // number 1-12
  if (number <= 10) {
    return Scan(static_cast<std::uint8_t>(modifier.f1 + number - 1));
  }
  return Scan(static_cast<std::uint8_t>(kF11Scan + modifier.f11Offset + number - 11));
}

// Keys known by an ncurses code of their own.
struct CodeRow {
  int code;
  Key key;
};
// KEY_SUSPEND is how the Linux console's description names Ctrl+Z; it is still Ctrl+Z.
const CodeRow kCodeRows[] = {
    {KEY_UP, kUp},          {KEY_DOWN, kDown},
    {KEY_LEFT, kLeft},      {KEY_RIGHT, kRight},
    {KEY_HOME, kHome},      {KEY_END, kEnd},
    {KEY_PPAGE, kPageUp},   {KEY_NPAGE, kPageDown},
    {KEY_IC, kInsert},      {KEY_DC, kDelete},
    {KEY_BTAB, kShiftTab},  {KEY_BACKSPACE, kBackspaceKey},
    {KEY_ENTER, kEnterKey}, {KEY_FIND, kHome},
    {KEY_SELECT, kEnd},     {KEY_A1, kHome},
    {KEY_A3, kPageUp},      {KEY_C1, kEnd},
    {KEY_C3, kPageDown},    {KEY_SUSPEND, Character(kCtrlZ)},
};

// Keys known only as extended capabilities, numbered by ncurses at run time.
struct CapabilityRow {
  const char* name;
  Key key;
};
const CapabilityRow kCapabilityRows[] = {
    {"kLFT5", kCtrlLeft}, {"kRIT5", kCtrlRight}, {"kcbt2", kShiftTab}};

// Sequences that real terminals send and descriptions often lack.
struct SequenceRow {
  const char* sequence;
  Key key;
};
const SequenceRow kSequenceRows[] = {
    {"\033[A", kUp},
    {"\033[B", kDown},
    {"\033[C", kRight},
    {"\033[D", kLeft},
    {"\033OA", kUp},
    {"\033OB", kDown},
    {"\033OC", kRight},
    {"\033OD", kLeft},
    {"\033[1;5D", kCtrlLeft},
    {"\033[1;5C", kCtrlRight},
    {"\033Od", kCtrlLeft},
    {"\033Oc", kCtrlRight},
    {"\033[1~", kHome},
    {"\033[4~", kEnd},
    {"\033[H", kHome},
    {"\033[F", kEnd},
    {"\033OH", kHome},
    {"\033OF", kEnd},
    {"\033[7~", kHome},
    {"\033[8~", kEnd},
    {"\033[2~", kInsert},
    {"\033[3~", kDelete},
    {"\033[5~", kPageUp},
    {"\033[6~", kPageDown},
    {"\033[Z", kShiftTab},
    {"\033OM", kEnterKey},
    {"\033[11~", FunctionKey(kModifiers[0], 1)},
    {"\033[12~", FunctionKey(kModifiers[0], 2)},
    {"\033[13~", FunctionKey(kModifiers[0], 3)},
    {"\033[14~", FunctionKey(kModifiers[0], 4)},
    // Plain function keys as xterm-like terminals send them whatever TERM says (a vt100
    // description has no F5-F12, the Linux console's other F1-F5), and as the Linux console
    // sends F1-F5.
    {"\033OP", FunctionKey(kModifiers[0], 1)},
    {"\033OQ", FunctionKey(kModifiers[0], 2)},
    {"\033OR", FunctionKey(kModifiers[0], 3)},
    {"\033OS", FunctionKey(kModifiers[0], 4)},
    {"\033[15~", FunctionKey(kModifiers[0], 5)},
    {"\033[17~", FunctionKey(kModifiers[0], 6)},
    {"\033[18~", FunctionKey(kModifiers[0], 7)},
    {"\033[19~", FunctionKey(kModifiers[0], 8)},
    {"\033[20~", FunctionKey(kModifiers[0], 9)},
    {"\033[21~", FunctionKey(kModifiers[0], 10)},
    {"\033[23~", FunctionKey(kModifiers[0], 11)},
    {"\033[24~", FunctionKey(kModifiers[0], 12)},
    {"\033[[A", FunctionKey(kModifiers[0], 1)},
    {"\033[[B", FunctionKey(kModifiers[0], 2)},
    {"\033[[C", FunctionKey(kModifiers[0], 3)},
    {"\033[[D", FunctionKey(kModifiers[0], 4)},
    {"\033[[E", FunctionKey(kModifiers[0], 5)},
};

// The xterm sequences of F1-F12 with a modifier parameter m: CSI 1;m P-S, then CSI n;m ~.
constexpr char kFunctionFinals[] = "PQRS";
constexpr int kFunctionNumbers[] = {15, 17, 18, 19, 20, 21, 23, 24};  // F5-F12
std::string ModifiedFunctionSequence(int number, int parameter) {
  const std::string m = std::to_string(parameter);
  if (number <= 4) {
    return "\033[1;" + m + kFunctionFinals[number - 1];
  }
  return "\033[" + std::to_string(kFunctionNumbers[number - 5]) + ";" + m + "~";
}

// Private codes for bound sequences: far above the codes ncurses numbers extended keys with,
// and below 65536, the largest code it stores.
constexpr int kFirstPrivateCode = 0x2000;

std::string AsKey(Key key) {
  if (key.extended) {
    return std::string(1, '\0') + static_cast<char>(key.code);
  }
  return std::string(1, static_cast<char>(key.code));
}

// Escape sequences: CSI parameters and intermediates run from 0x20 to 0x3F.
constexpr int kCsiIntroducer = '[';
constexpr int kSs3Introducer = 'O';
constexpr int kLastCsiParameter = 0x3F;
constexpr int kFirstCsiParameter = 0x20;
constexpr int kMouseFinal = 'M';
constexpr int kOldMouseBytes = 3;

bool IsCsiParameter(const KeyRead& read) {
  return read.kind == KeyRead::Kind::kCharacter && read.value >= kFirstCsiParameter &&
         read.value <= kLastCsiParameter;
}

void SkipReads(int count, const std::function<KeyRead()>& next) {
  for (int i = 0; i < count; ++i) {
    next();
  }
}

// The rest of a mouse report that ncurses announced as KEY_MOUSE without taking it in (mouse
// events are never asked for): "b;x;yM" in the SGR form, three bytes in the old one.
void SkipMouseReport(const std::function<KeyRead()>& next) {
  KeyRead part = next();
  if (part.kind == KeyRead::Kind::kCharacter && part.value >= '0' && part.value <= '9') {
    while (IsCsiParameter(part)) {
      part = next();
    }
  } else {
    SkipReads(kOldMouseBytes - 1, next);
  }
}

}  // namespace

KeyDecoder::KeyDecoder(const std::function<int(const char* name)>& capabilityCode) {
  for (const CodeRow& row : kCodeRows) {
    keyCodes_.emplace_back(row.code, AsKey(row.key));
  }
  for (const Modifier& modifier : kModifiers) {
    for (int number = 1; number <= kFunctionKeys; ++number) {
      keyCodes_.emplace_back(KEY_F(modifier.curses + number), AsKey(FunctionKey(modifier, number)));
    }
  }
  for (const CapabilityRow& row : kCapabilityRows) {
    const int code = capabilityCode(row.name);
    if (code > 0) {
      keyCodes_.emplace_back(code, AsKey(row.key));
    }
  }
  auto bind = [this](std::string sequence, Key key) {
    const int code = kFirstPrivateCode + static_cast<int>(bindings_.size());
    bindings_.push_back({std::move(sequence), code});
    keyCodes_.emplace_back(code, AsKey(key));
  };
  for (const SequenceRow& row : kSequenceRows) {
    bind(row.sequence, row.key);
  }
  for (const Modifier& modifier : kModifiers) {
    if (modifier.parameter == 1) {
      continue;  // plain function keys are in the descriptions and the table above
    }
    for (int number = 1; number <= kFunctionKeys; ++number) {
      bind(ModifiedFunctionSequence(number, modifier.parameter), FunctionKey(modifier, number));
    }
  }
  // The first row for a code wins: a description's own meaning beats a guess.
  std::stable_sort(keyCodes_.begin(), keyCodes_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::string KeyDecoder::DecodeKeyCode(int code) const {
  const auto found = std::lower_bound(keyCodes_.begin(), keyCodes_.end(), code,
                                      [](const auto& row, int value) { return row.first < value; });
  if (found == keyCodes_.end() || found->first != code) {
    return "";
  }
  return found->second;
}

std::vector<std::string> KeyDecoder::Decode(KeyRead first,
                                            const std::function<KeyRead()>& next) const {
  std::string key;
  if (first.kind == KeyRead::Kind::kKeyCode && first.value == KEY_MOUSE) {
    SkipMouseReport(next);
  } else if (first.kind == KeyRead::Kind::kKeyCode) {
    key = DecodeKeyCode(first.value);
  } else if (first.kind == KeyRead::Kind::kCharacter) {
    switch (first.value) {
      case 0:
        break;  // Ctrl+Space: a lone "\0" would read as the start of an extended key
      case kBackspace:
      case kDeleteByte:
        key = AsKey(kBackspaceKey);
        break;
      case kLineFeed:
      case kEnter:
        key = AsKey(kEnterKey);
        break;
      case kEsc:
        return DecodeAfterEscape(next);
      default:
        if (const int code = UnicodeToCp437(static_cast<char32_t>(first.value)); code >= 0) {
          key = AsKey(Character(static_cast<std::uint8_t>(code)));
        }
    }
  }
  if (key.empty()) {
    return {};
  }
  return {key};
}

// ncurses gives an Esc alone when what followed it made no key it knows: then the next read, at
// once, tells an Alt key (a letter already waiting), a lone Esc (nothing), an Esc before another
// key, or the rest of a sequence nobody knows, which is swallowed whole.
std::vector<std::string> KeyDecoder::DecodeAfterEscape(const std::function<KeyRead()>& next) const {
  const KeyRead read = next();
  if (read.kind == KeyRead::Kind::kNothing) {
    return {AsKey(kEscKey)};
  }
  if (read.kind == KeyRead::Kind::kKeyCode) {
    std::vector<std::string> keys = {AsKey(kEscKey)};
    if (std::string key = DecodeKeyCode(read.value); !key.empty()) {
      keys.push_back(key);
    }
    return keys;
  }
  const int c = read.value;
  if (c >= 'a' && c <= 'z') {
    return {AsKey(Scan(kAltLetterScans[c - 'a']))};
  }
  if (c >= 'A' && c <= 'Z') {
    if (c == kSs3Introducer) {
      // Alt+Shift+O, unless an SS3 sequence's last byte follows.
      if (next().kind == KeyRead::Kind::kNothing) {
        return {AsKey(Scan(kAltLetterScans[c - 'A']))};
      }
      return {};
    }
    return {AsKey(Scan(kAltLetterScans[c - 'A']))};
  }
  if (c >= '1' && c <= '9') {
    return {AsKey(Scan(static_cast<std::uint8_t>(kAltOneScan + c - '1')))};
  }
  switch (c) {
    case '0':
      return {AsKey(Scan(kAltZeroScan))};
    case '-':
      return {AsKey(Scan(kAltMinusScan))};
    case '=':
      return {AsKey(Scan(kAltEqualsScan))};
    case kEsc: {
      std::vector<std::string> keys = {AsKey(kEscKey)};
      for (std::string& key : DecodeAfterEscape(next)) {
        keys.push_back(std::move(key));
      }
      return keys;
    }
    case kCsiIntroducer: {
      KeyRead part = next();
      bool parameters = false;
      while (IsCsiParameter(part)) {
        parameters = true;
        part = next();
      }
      // The final byte (or whatever ended it) goes with the sequence; a bare CSI M is an old
      // style mouse report, three bytes more.
      if (!parameters && part.kind == KeyRead::Kind::kCharacter && part.value == kMouseFinal) {
        SkipReads(kOldMouseBytes, next);
      }
      return {};
    }
    default:
      return {};  // Alt with a key that has no PC code
  }
}

}  // namespace console

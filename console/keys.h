// The keyboard as PollKey reports it, named once for every layer: a character key is its code
// page 437 byte, an extended key is "\0" followed by its PC scan code. The key table and
// decoder, the terminal device, the test device and the field editor all speak in these names.
#pragma once

#include <cstdint>
#include <string>

namespace console {

// Character keys.
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEnter = 13;
inline constexpr char kEsc = 27;

// Scan codes of the extended keys.
inline constexpr std::uint8_t kShiftTabScan = 15;
inline constexpr std::uint8_t kF1Scan = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t kHomeScan = 71;
inline constexpr std::uint8_t kUpScan = 72;
inline constexpr std::uint8_t kPageUpScan = 73;
inline constexpr std::uint8_t kLeftScan = 75;
inline constexpr std::uint8_t kRightScan = 77;
inline constexpr std::uint8_t kEndScan = 79;
inline constexpr std::uint8_t kDownScan = 80;
inline constexpr std::uint8_t kPageDownScan = 81;
inline constexpr std::uint8_t kInsertScan = 82;
inline constexpr std::uint8_t kDeleteScan = 83;
inline constexpr std::uint8_t kShiftF1Scan = 84;  // Shift+F1-F10 are 84-93
inline constexpr std::uint8_t kCtrlF1Scan = 94;   // Ctrl+F1-F10 are 94-103
inline constexpr std::uint8_t kAltF1Scan = 104;   // Alt+F1-F10 are 104-113
inline constexpr std::uint8_t kCtrlLeftScan = 115;
inline constexpr std::uint8_t kCtrlRightScan = 116;
inline constexpr std::uint8_t kAltOneScan = 120;  // Alt+1-9 are 120-128
inline constexpr std::uint8_t kAltZeroScan = 129;
inline constexpr std::uint8_t kAltMinusScan = 130;
inline constexpr std::uint8_t kAltEqualsScan = 131;
// F11 and F12 are 133 and 134; with Shift 135-136, with Ctrl 137-138, with Alt 139-140.
inline constexpr std::uint8_t kF11Scan = 133;
inline constexpr std::uint8_t kShiftF11Scan = 135;
inline constexpr std::uint8_t kCtrlF11Scan = 137;
inline constexpr std::uint8_t kAltF11Scan = 139;

// The keypad's centre key (5 without NumLock), and the editing keys with Ctrl and with Alt.
inline constexpr std::uint8_t kCentreScan = 76;
inline constexpr std::uint8_t kCtrlEndScan = 117;
inline constexpr std::uint8_t kCtrlPageDownScan = 118;
inline constexpr std::uint8_t kCtrlHomeScan = 119;
inline constexpr std::uint8_t kCtrlPageUpScan = 132;
inline constexpr std::uint8_t kCtrlUpScan = 141;
inline constexpr std::uint8_t kCtrlCentreScan = 143;
inline constexpr std::uint8_t kCtrlDownScan = 145;
inline constexpr std::uint8_t kCtrlInsertScan = 146;
inline constexpr std::uint8_t kCtrlDeleteScan = 147;
inline constexpr std::uint8_t kAltHomeScan = 151;
inline constexpr std::uint8_t kAltUpScan = 152;
inline constexpr std::uint8_t kAltPageUpScan = 153;
inline constexpr std::uint8_t kAltLeftScan = 155;
inline constexpr std::uint8_t kAltRightScan = 157;
inline constexpr std::uint8_t kAltEndScan = 159;
inline constexpr std::uint8_t kAltDownScan = 160;
inline constexpr std::uint8_t kAltPageDownScan = 161;
inline constexpr std::uint8_t kAltInsertScan = 162;
inline constexpr std::uint8_t kAltDeleteScan = 163;

// Alt with Backspace, Enter and Tab.
inline constexpr std::uint8_t kAltBackspaceScan = 14;
inline constexpr std::uint8_t kAltEnterScan = 28;
inline constexpr std::uint8_t kAltTabScan = 165;

// The scan codes of the letter keys A-Z (Q-P 16-25, A-L 30-38, Z-M 44-50), as Alt+letter
// reports them.
inline constexpr std::uint8_t kAltLetterScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                     36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                     31, 20, 22, 47, 17, 45, 21, 44};

// The scan codes of the punctuation keys, as Alt with that key reports them.
struct AltPunctuationScan {
  char key;
  std::uint8_t scan;
};
inline constexpr AltPunctuationScan kAltPunctuationScans[] = {{'[', 26},  {']', 27}, {';', 39},
                                                              {'\'', 40}, {'`', 41}, {'\\', 43},
                                                              {',', 51},  {'.', 52}, {'/', 53}};

// A character key in PollKey's form.
inline std::string CharacterKey(char code) {
  return std::string(1, code);
}
// An extended key in PollKey's form.
inline std::string ExtendedKey(std::uint8_t scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

}  // namespace console

// The console operations: they write code page 437 text into the one screen model and pass
// keys, sounds and the date through to the device in use. Rows and columns count from 1; the
// model keeps every position on the 80x25 screen.
#include "console/console.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calendar_math/shortest_decimal.h"
#include "console/device.h"

namespace console {

namespace {

constexpr int kZoneWidth = 14;
constexpr std::uint8_t kBell = 7;
[[maybe_unused]] constexpr char kDigitPlace = '#';
constexpr char kDecimalPoint = '.';
constexpr char kOverflowSign = '%';

ScreenModel screen;
Device* device = nullptr;

// Writes text at the cursor; control bytes act, the bell rings the device as well.
void WriteActing(std::string_view text) {
  for (const char character : text) {
    const auto byte = static_cast<std::uint8_t>(character);
    if (screen.ActOnControl(byte)) {
      if (byte == kBell) {
        CurrentDevice().Beep();
      }
    } else {
      screen.PutGlyph(byte);
    }
  }
}

// The shortest decimal text that reads back as number, in fixed notation ("inf", "-inf", "nan"
// for those).
std::string ShortestFixed(double number) {
  std::string text = std::signbit(number) ? "-" : "";
  if (std::isnan(number)) {
    text += "nan";
  } else if (std::isinf(number)) {
    text += "inf";
  } else {
    text += calendar_math::ShortestFixed(std::fabs(number));
  }
  return text;
}

// Rounds the decimal text of a magnitude to decimals places, halves away from zero, working on
// the digits themselves so that 0.125 and 1.005 round as they read. Returns the integer digits
// without leading zeros (empty below 1) and exactly decimals fraction digits.
void RoundDecimal(double magnitude, int decimals, std::string& integerDigits,
                  std::string& fractionDigits) {
  const std::string text = ShortestFixed(magnitude);
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  const auto places = static_cast<std::size_t>(decimals);
  const bool roundUp = fraction.size() > places && fraction[places] >= '5';
  fraction.resize(places, '0');
  std::string digits = whole + fraction;
  if (roundUp) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') {
      digits[--i] = '0';
    }
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  integerDigits = digits.substr(0, digits.size() - places);
  fractionDigits = digits.substr(digits.size() - places);
  const std::size_t firstNonZero = integerDigits.find_first_not_of('0');
  integerDigits.erase(0, firstNonZero == std::string::npos ? integerDigits.size() : firstNonZero);
}

// The number through a "#" field of integerPlaces + (hasPoint ? 1 + decimals : 0) cells.
std::string FormatNumber(double number, int integerPlaces, bool hasPoint, int decimals) {
  const int width = integerPlaces + (hasPoint ? 1 + decimals : 0);
  if (!std::isfinite(number)) {
    return kOverflowSign + ShortestFixed(number);
  }
  std::string integerDigits;
  std::string fractionDigits;
  RoundDecimal(std::fabs(number), decimals, integerDigits, fractionDigits);
  const bool isZero =
      integerDigits.empty() && fractionDigits.find_first_not_of('0') == std::string::npos;
  const std::string sign = number < 0.0 && !isZero ? "-" : "";
  if (!hasPoint) {
    const std::string body = sign + (integerDigits.empty() ? "0" : integerDigits);
    if (static_cast<int>(body.size()) > width) {
      return kOverflowSign + body;
    }
    return std::string(static_cast<std::size_t>(width) - body.size(), ' ') + body;
  }
  std::string body = sign + integerDigits + kDecimalPoint + fractionDigits;
  if (static_cast<int>(body.size()) > width) {
    if (integerDigits.empty()) {
      body = sign + "0" + kDecimalPoint + fractionDigits;
    }
    return kOverflowSign + body;
  }
  if (integerDigits.empty() && static_cast<int>(body.size()) < width) {
    body = sign + "0" + kDecimalPoint + fractionDigits;
  }
  return std::string(static_cast<std::size_t>(width) - body.size(), ' ') + body;
}

}  // namespace

void UseDevice(Device* newDevice) {
  device = newDevice;
  screen.Reset();
}

void ForgetScreenChanges() {
  screen.ClearChanges();
}

Device& CurrentDevice() {
  if (device == nullptr) {
    std::fputs("console: used with no device behind it\n", stderr);
    std::abort();
  }
  return *device;
}

void MoveCursor(std::int16_t row, std::int16_t column) {
  screen.MoveTo(row, column);
}

void MoveCursor(std::int16_t row, std::int16_t column, bool visible) {
  screen.MoveTo(row, column);
  screen.SetCursorVisible(visible);
  if (!visible) {
    screen.RestHere();
  }
}

void SetColours(std::int16_t foreground) {
  screen.SetColours(foreground, screen.Background());
}

void SetColours(std::int16_t foreground, Emphasis emphasis) {
  screen.SetColours(foreground, screen.Background(), emphasis);
}

void SetColours(std::int16_t foreground, std::int16_t background) {
  screen.SetColours(foreground, background);
}

void ClearScreen() {
  screen.Clear();
}

void PrintText(const std::string& text) {
  WriteActing(text);
  screen.NewLine();
}

void PrintText(const std::string& text, std::int32_t number) {
  WriteActing(text);
  // The next zone strictly right of the cursor; from the last zone on, column 1 of the next row.
  const int zone = ((screen.CursorColumn() - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  if (zone > ScreenModel::kColumns) {
    while (screen.CursorColumn() < ScreenModel::kColumns) {
      screen.PutGlyph(' ');
    }
    screen.NewLine();
  } else {
    while (screen.CursorColumn() < zone) {
      screen.PutGlyph(' ');
    }
  }
  const std::int64_t magnitude = number < 0 ? -static_cast<std::int64_t>(number) : number;
  // Built by appending: g++ 12 sees a false overlap (-Wrestrict) in "x" + std::string + "x".
  std::string written(1, number < 0 ? '-' : ' ');
  written += std::to_string(magnitude);
  written += ' ';
  WriteActing(written);
  screen.NewLine();
}

void PrintGlyphs(const std::string& text) {
  for (const char character : text) {
    screen.PutGlyph(static_cast<std::uint8_t>(character));
  }
  screen.NewLine();
}

void PrintFormatted(const std::string& mask, double number) {
  // Only the field editor's number templates come here: digit places and at most one point.
  assert(mask.find_first_not_of(std::string{kDigitPlace, kDecimalPoint}) == std::string::npos &&
         mask.find(kDecimalPoint) == mask.rfind(kDecimalPoint));
  const std::size_t point = mask.find(kDecimalPoint);
  const bool hasPoint = point != std::string::npos;
  const int integerPlaces = static_cast<int>(hasPoint ? point : mask.size());
  const int decimals = hasPoint ? static_cast<int>(mask.size() - point - 1) : 0;
  if (integerPlaces + decimals == 0) {
    WriteActing(mask);  // no place for a digit: "" or "."
  } else {
    WriteActing(FormatNumber(number, integerPlaces, hasPoint, decimals));
  }
  screen.NewLine();
}

std::string PollKey() {
  return CurrentDevice().PollKey();
}

void WaitForKey() {
  CurrentDevice().WaitForKey();
}

void PlayNotes(const std::string& notes) {
  CurrentDevice().PlayNotes(ParseNotes(notes));
}

void Beep() {
  CurrentDevice().Beep();
}

std::string SystemDate() {
  return CurrentDevice().Today();
}

const ScreenModel& Model() {
  return screen;
}

}  // namespace console

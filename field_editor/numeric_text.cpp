// How a numeric field's text turns into the number of its final display, and the "#" template
// that number is written through. Texts are code page 437 bytes; widths are in cells.
#include "field_editor/numeric_text.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>

namespace field_editor {

double ReadNumber(std::string_view text) {
  bool negative = false;
  bool started = false;  // a sign, a digit or the point has been read
  bool pointRead = false;
  bool digitRead = false;
  std::string digits;  // digits and the point, in the form strtod reads
  for (const char character : text) {
    if (character == ' ') {
      continue;
    }
    if ((character == '+' || character == '-') && !started) {
      negative = character == '-';
      started = true;
    } else if (character >= '0' && character <= '9') {
      digits.push_back(character);
      started = true;
      digitRead = true;
    } else if (character == '.' && !pointRead) {
      digits.push_back(character);
      started = true;
      pointRead = true;
    } else {
      break;
    }
  }
  if (!digitRead) {
    return 0.0;
  }
  // Read in the C locale, which a decimal comma in the user's settings must not change. Not
  // std::from_chars: its floating-point reader would link the maths library into the program
  // for a rounding-mode call, and that library's pages cost start-up memory.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const double magnitude = strtod_l(digits.c_str(), nullptr, cLocale);
  if (magnitude == 0.0) {
    return 0.0;
  }
  return negative ? -magnitude : magnitude;
}

std::string NumberTemplate(std::int16_t length, std::int16_t kind) {
  constexpr char kDigitPlace = '#';
  if (kind >= 0) {
    return std::string(static_cast<std::size_t>(std::max<int>(length, 0)), kDigitPlace);
  }
  const int decimals = -static_cast<int>(kind);
  const int integerPlaces = std::max(length - decimals - 1, 0);
  return std::string(static_cast<std::size_t>(integerPlaces), kDigitPlace) + '.' +
         std::string(static_cast<std::size_t>(decimals), kDigitPlace);
}

}  // namespace field_editor

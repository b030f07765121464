// How a numeric field's text turns into the number of its final display, and the "#" template
// that number is written through. Texts are code page 437 bytes; widths are in cells.
#include "field_editor/numeric_text.h"

#include <algorithm>
#include <charconv>

namespace field_editor {

double ReadNumber(std::string_view text) {
  bool negative = false;
  bool started = false;  // a sign, a digit or the point has been read
  bool pointRead = false;
  bool digitRead = false;
  std::string digits;  // digits and the point, in the form from_chars reads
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
  // from_chars wants a digit before the point and nothing after a trailing one; it ignores the
  // locale, which a decimal comma in the user's settings must not change.
  if (digits.front() == '.') {
    digits.insert(digits.begin(), '0');
  }
  if (digits.back() == '.') {
    digits.pop_back();
  }
  double magnitude = 0.0;
  std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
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

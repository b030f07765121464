// Numbers read back from the texts the user types: a field's text, a word of the command line,
// a part of a date. Only the ASCII digits count, whatever the locale.
#pragma once

#include <cstdint>
#include <string_view>

namespace texts {

// Whether text is one or more of the digits 0-9 and nothing else.
inline bool IsAllDigits(std::string_view text) {
  for (const char character : text) {
    if (character < '0' || character > '9') {
      return false;
    }
  }
  return !text.empty();
}

// The value of a text read as a numeric field reads: blanks are skipped wherever they stand,
// an optional sign and the digits after it are read up to the first other character, and a
// text without digits reads as 0. The value saturates at the 16-bit limits.
inline std::int16_t ReadFieldNumber(std::string_view text) {
  constexpr std::int32_t kLimit = 32767;
  std::int32_t value = 0;
  bool negative = false;
  bool started = false;  // a sign or a digit has been read
  for (const char character : text) {
    if (character == ' ') {
      continue;
    }
    if (!started && (character == '+' || character == '-')) {
      negative = character == '-';
      started = true;
    } else if (character >= '0' && character <= '9') {
      value = value * 10 + (character - '0');
      if (value > kLimit) {
        value = kLimit;
      }
      started = true;
    } else {
      break;
    }
  }
  return static_cast<std::int16_t>(negative ? -value : value);
}

}  // namespace texts

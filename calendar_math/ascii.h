// ASCII text as every layer reads it, whatever locale the environment loaded: the letters a-z
// and A-Z turned into each other, and decimal numbers read from the digits 0-9. toupper,
// tolower and strtol follow the locale (where "i" has another capital, "giu" and "dic" would
// match no month); these never do. Positions count from 0.
#pragma once

#include <cstddef>
#include <string_view>

namespace calendar_math {

// c as a capital when it is a to z, else c itself.
constexpr char AsciiCapital(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// c as a small letter when it is A to Z, else c itself.
constexpr char AsciiSmall(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether text is one or more of the digits 0-9 and nothing else.
constexpr bool IsAllDigits(std::string_view text) {
  for (const char c : text) {
    if (!IsAsciiDigit(c)) {
      return false;
    }
  }
  return !text.empty();
}

// The decimal number of the digits from position on, advancing position past them; the value
// is held at limit (at least 0, below 2^31 / 10) once it would pass it. -1, with position
// unmoved, when no digit stands there.
constexpr int ReadDigits(std::string_view text, std::size_t& position, int limit) {
  if (position >= text.size() || !IsAsciiDigit(text[position])) {
    return -1;
  }
  int value = 0;
  for (; position < text.size() && IsAsciiDigit(text[position]); ++position) {
    value = value * 10 + (text[position] - '0');
    value = value > limit ? limit : value;
  }
  return value;
}

// The number that the whole of text reads as when it is all digits (held at limit), else -1.
constexpr int DigitsValue(std::string_view text, int limit) {
  std::size_t position = 0;
  const int value = ReadDigits(text, position, limit);
  return position == text.size() ? value : -1;
}

}  // namespace calendar_math

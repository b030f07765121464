// A number read back from the text of a numeric field, as the form reads the year it typed and
// the clock's date its month and year. Only the ASCII digits count, whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calendar_math/ascii.h"

namespace texts {

// The value of a text read as a numeric field reads: blanks are skipped wherever they stand,
// an optional sign and the digits after it are read up to the first other character, and a
// text without digits reads as 0. The value saturates at the 16-bit limits.
inline std::int16_t ReadFieldNumber(std::string_view text) {
  constexpr int kLimit = 32767;
  std::string compact;
  for (const char character : text) {
    if (character != ' ') {
      compact += character;
    }
  }
  std::size_t position = 0;
  const bool negative = !compact.empty() && compact[0] == '-';
  if (!compact.empty() && (compact[0] == '-' || compact[0] == '+')) {
    position = 1;
  }
  const int value = calendar_math::ReadDigits(compact, position, kLimit);
  return static_cast<std::int16_t>(value < 0 ? 0 : (negative ? -value : value));
}

}  // namespace texts

// The shortest decimal text of a double in plain positional notation, as the day texts and the
// number masks show it. Built on the C library's exact printf and strtod rather than on
// std::to_chars, whose floating-point writer brings about 130 kB of tables into the program
// and links the maths library for a rounding-mode call the program never makes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace calendar_math {

// The fewest digits that read back as magnitude (finite, >= 0), in fixed notation with "." in
// any locale, as std::to_chars(..., std::chars_format::fixed) writes them: "0", "0.001", "12.5";
// a whole number as its exact digits (1e23 as "99999999999999991611392").
inline std::string ShortestFixed(double magnitude) {
  if (magnitude == 0.0) {
    return "0";
  }
  constexpr int kMostDigits = 17;  // enough for any double to read back
  char text[32];                   // "d.dddddddddddddddde-308" or "18446744073709551616e-308"
  std::uint64_t digits = 0;        // the digits found, as one number of at most 17 digits
  int exponent = 0;                // magnitude reads as digits x 10^exponent
  for (int count = 1; count <= kMostDigits; ++count) {
    // printf rounds to the nearest count-digit decimal; strtod reads it back in the same
    // locale, whatever its decimal point.
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    digits = 0;
    const char* character = text;
    for (; *character != 'e'; ++character) {
      if (*character >= '0' && *character <= '9') {
        digits = digits * 10 + static_cast<std::uint64_t>(*character - '0');
      }
    }
    exponent = std::atoi(character + 1) - (count - 1);
    if (std::strtod(text, nullptr) == magnitude) {
      break;
    }
    // At a power of two the doubles below lie closer together than those above: the nearest
    // decimal can fall outside while the next one up still reads back.
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(digits + 1),
                  exponent);
    if (std::strtod(text, nullptr) == magnitude) {
      ++digits;
      break;
    }
  }
  std::string shortest = std::to_string(digits);
  while (shortest.size() > 1 && shortest.back() == '0') {
    shortest.pop_back();
    ++exponent;
  }
  if (exponent >= 0) {
    // A whole number: its exact digits, which from 2^53 on may differ from the shortest ones
    // padded with zeros.
    char whole[320];  // the largest double has 309 digits
    std::snprintf(whole, sizeof whole, "%.0f", magnitude);
    return whole;
  }
  const auto fractionDigits = static_cast<std::size_t>(-exponent);
  if (shortest.size() <= fractionDigits) {
    shortest.insert(0, fractionDigits - shortest.size(), '0');
    shortest.insert(0, "0.");
    return shortest;
  }
  shortest.insert(shortest.size() - fractionDigits, 1, '.');
  return shortest;
}

}  // namespace calendar_math

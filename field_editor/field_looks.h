// The console's colour contract: the foregrounds that carry a meaning on the program's screen
// (the field being edited, its cursor cell, the values written), and what stands for each on a
// terminal without colours. The field editor and the form write in these colours; a device
// that cannot show colours shows their attributes instead, so that the editing stays visible.
#pragma once

#include <cstdint>

namespace console {

// A field while it is being edited.
inline constexpr std::int16_t kFieldColour = 14;
// The cell under the field's cursor in overwrite mode.
inline constexpr std::int16_t kOverwriteCursorColour = 11;
// The values written (a finished field) and the cell under the cursor in insert mode.
inline constexpr std::int16_t kValueColour = 12;

// The attribute that stands for a colour where there are none.
enum class Emphasis { kNone, kReverse, kUnderline, kBold };

// A foreground's attribute on a terminal without colours: the field in reverse video, the
// overwrite cursor cell underlined, values and the insert cursor cell in bold, every other
// colour plain. Each has an attribute of its own, and both cursor cells break the reverse
// field, so they show wherever they stand, on a filler as on a letter.
constexpr Emphasis MonochromeEmphasis(int foreground) {
  switch (foreground) {
    case kFieldColour:
      return Emphasis::kReverse;
    case kOverwriteCursorColour:
      return Emphasis::kUnderline;
    case kValueColour:
      return Emphasis::kBold;
    default:
      return Emphasis::kNone;
  }
}

}  // namespace console

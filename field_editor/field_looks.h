// How the field editor's cells look: the colour of each meaning on the screen (the field being
// edited, its cursor cell, the values written) and the emphasis that stands for it where colours
// cannot show. The editor writes each cell with both, and the date form writes its values so.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "console/screen_model.h"

namespace field_editor {

// A colour with the emphasis that stands for it on a screen without colours.
struct Look {
  std::int16_t colour;
  console::Emphasis emphasis;
};

// A field while it is being edited: reverse video without colours.
inline constexpr Look kFieldLook = {14, console::Emphasis::kReverse};
// The cell under the field's cursor in overwrite mode: underlined without colours, so that it
// breaks the reverse field and shows on a filler as on a letter.
inline constexpr Look kOverwriteCursorLook = {11, console::Emphasis::kUnderline};
// The values written (a finished field) and the cell under the cursor in insert mode: bold.
inline constexpr Look kValueLook = {12, console::Emphasis::kBold};

// Sets look's colour and emphasis for the cells written next; the background stays.
inline void UseLook(const Look& look) {
  console::SetColours(look.colour, look.emphasis);
}

}  // namespace field_editor

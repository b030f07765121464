// The date form: one line with the month, year and era fields, asked in turn until a valid
// entry or Esc in the month field. Years: historical on entry, astronomical on return.
#pragma once

#include <cstdint>
#include <string>

#include "field_editor/field_editor.h"

namespace calendar {

// Asks month, year and era on the given row. Returns with exitKey 27 (Esc in the month field),
// or with month 1-12, year -4712..3000 (astronomical) and era "A" or "D". Refused entries beep
// and are asked again. console::ProgramEnd from the device's waits passes through, month, year
// and era then as the form last set them.
void DateForm(std::int16_t row, std::int16_t& month, std::int16_t& year, std::string& era,
              field_editor::ExitKey& exitKey);

}  // namespace calendar

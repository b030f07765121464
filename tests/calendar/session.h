// Whole runs of the calendar on the test device, for the calendar's tests: a key script with
// "|" marks where the screen is to be kept, run through Main or through one DateForm. Rows and
// columns count from 1; years are astronomical where the form has returned them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/screen_options.h"
#include "console/screen_model.h"
#include "field_editor/field_editor.h"

namespace calendar_test {

// The screen and the number of beeps so far, kept where the script has a "|": the moment the
// program asks for the key after it, that is, once the field waiting for it has been drawn.
struct Snapshot {
  console::ScreenModel screen;
  int beeps = 0;
};

struct Session {
  std::vector<Snapshot> snapshots;
  console::ScreenModel finalScreen;  // the screen when Main returned (or the script ran out)
  int status = -1;                   // Main's result; -1 when the script ran out first
  int beeps = 0;
  std::size_t keysLeft = 0;
};

// Runs Main from start-up under options with the keys of script (ParseKeys syntax plus "|"
// marks) and today's date "mm-dd-yyyy".
Session RunMain(std::string_view script, const std::string& today = "12-23-2026",
                const calendar::ScreenOptions& options = {});

struct FormResult {
  std::int16_t month = 0;
  std::int16_t year = 0;
  std::string era;
  field_editor::ExitKey exitKey = -1;
  int beeps = 0;
  std::size_t keysLeft = 0;
  bool returned = false;  // false when the script ran out while the form was still asking
};

// Runs one DateForm on row 5 over a screen in 7 on 9, starting from month, year and era.
FormResult RunForm(std::string_view script, std::int16_t month, std::int16_t year,
                   const std::string& era, const std::string& today = "12-23-2026");

// The keys that replace the year field's text with digits and accept it with Enter.
std::string Year(std::string_view digits);

// The 47 bytes of the form on row 5 (columns 17-63) of screen.
std::string FormText(const console::ScreenModel& screen);

// The field of the form that is waiting for a key: the one whose first cell shows the editor's
// cursor colour. "month", "year", "era", or "none".
std::string ActiveField(const console::ScreenModel& screen);

}  // namespace calendar_test

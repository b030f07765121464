// One run of an arbitrary key stream through EditField on the test device, with the field
// editor's invariants checked while it edits and after it returns. Shared by the seeded random
// driver in the tests and the fuzz target. Rows and columns count from 1; texts and keys are
// code page 437 bytes in PollKey's form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field_editor/field_editor.h"

namespace field_editor_test {

struct KeyStreamRun {
  std::int16_t row = 5;
  std::int16_t column = 10;
  std::int16_t length = 1;
  field_editor::FieldKind kind = 1;
  std::string text;               // the text handed in
  field_editor::ExitKey key = 0;  // the key set before the call (0, or 27 now and then)
  std::vector<std::string> keys;  // each one byte, or "\0" and a scan code
};

// Runs run on a fresh screen and returns "" when every invariant held, else what broke:
// nothing written outside the field, the echo place and the final display; the hardware
// cursor hidden while editing; the field in yellow with its cursor cell in 11 or 12; a return
// only on the first exit key, with its code; a handed-back text no longer than the field and
// without fillers; the text unchanged after Esc (or a caller's 27); one key pause per key.
// returned, when given, tells whether EditField returned (rather than running out of keys).
std::string CheckKeyStream(const KeyStreamRun& run, bool* returned = nullptr);

// run in a readable form for a failure message: the field, the text and the keys escaped.
std::string Describe(const KeyStreamRun& run);

}  // namespace field_editor_test

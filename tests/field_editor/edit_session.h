// Test helpers for the field editor: run EditField on a fresh test device with a key script
// and keep what it left behind (text, key, screen, sounds). Rows and columns count from 1;
// texts are code page 437 bytes, and "_" in a test's expected cells stands for the filler.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_model.h"
#include "field_editor/field_editor.h"

namespace field_editor_test {

struct Place {
  std::int16_t row = 5;
  std::int16_t column = 10;
  std::int16_t length = 1;
  field_editor::FieldKind kind = 1;
};

struct Outcome {
  std::string text;
  field_editor::ExitKey key = 0;
  bool ended = false;  // false when the script ran out before an exit key
  console::ScreenModel screen;
  std::string sounds;  // one letter per sound in order: k key pause, e error tone, b beep
  std::size_t keysLeft = 0;
};

// Edits text in the field at place with keys (PollKey's form) and key set before the call;
// prepare, when given, draws on the fresh screen first.
Outcome Edit(const Place& place, std::string text, const std::vector<std::string>& keys,
             field_editor::ExitKey key = 0, void (*prepare)() = nullptr);
// As above with a readable script ("12<Right><Ins>5<Enter>").
Outcome Edit(const Place& place, std::string text, std::string_view script,
             field_editor::ExitKey key = 0, void (*prepare)() = nullptr);

// text with every "_" turned into the filler (177).
std::string Shaded(std::string_view text);
// The bytes of width cells of row from column on.
std::string Cells(const console::ScreenModel& screen, int row, int column, int width);

}  // namespace field_editor_test

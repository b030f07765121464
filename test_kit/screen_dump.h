// Test helpers that read the console's screen model as text: rows as UTF-8, a colour layer,
// and golden files under tests/golden/ of screens and of printed texts
// (CALENDARIO_UPDATE_GOLDEN=1 rewrites them).
#pragma once

#include <string>

#include "console/screen_model.h"

namespace test_support {

// Row (1-25) of the model as UTF-8 text, each code page 437 byte shown as its glyph.
std::string RowUtf8(const console::ScreenModel& model, int row);
// The 25 rows as UTF-8 lines.
std::string ScreenText(const console::ScreenModel& model);
// The colour layer: 25 lines of 80 hex digits of foreground,
// then 25 lines of 80 digits of background.
std::string ScreenColours(const console::ScreenModel& model);
// Compares text and colour layers of the model with tests/golden/<name>.txt and reports a
// GoogleTest failure with a line diff when they differ; with CALENDARIO_UPDATE_GOLDEN=1 it
// writes the file instead.
void ExpectGoldenScreen(const console::ScreenModel& model, const std::string& name);
// The same for a text kept as it is (a printed calendar): tests/golden/<name>.txt holds
// exactly text.
void ExpectGoldenText(const std::string& text, const std::string& name);
// The contents of tests/golden/<name>.txt, or "" (and a test failure) when it cannot be read.
std::string GoldenFile(const std::string& name);

}  // namespace test_support

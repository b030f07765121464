// The console demo run in a pseudo-terminal, and how to read its key line. The demo's screen
// sits at (top, left) of the terminal: (1, 1) unless the window is larger than 80x25.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "test_kit/pty_harness.h"

namespace terminal_test {

inline constexpr int kKeyRow = 21;
inline constexpr int kKeyColumn = 3;
inline constexpr int kCursorRow = 23;
inline constexpr int kCursorColumn = 10;

inline pty_harness::Options DemoOptions(const std::string& term = "xterm-256color",
                                        const std::string& lang = "C.UTF-8", int rows = 25,
                                        int columns = 80) {
  pty_harness::Options options;
  options.path = CONSOLE_DEMO;
  options.rows = rows;
  options.columns = columns;
  pty_harness::SetVariable(options.env, "TERM", term);
  pty_harness::SetVariable(options.env, "LANG", lang);
  return options;
}

// The row of the window that holds text, or 0.
inline int RowWith(const pty_harness::PtyProgram& program, const std::string& text) {
  for (int row = 1; row <= program.Rows(); ++row) {
    if (program.RowText(row).find(text) != std::string::npos) {
      return row;
    }
  }
  return 0;
}

// The demo's key line: how many keys it decoded and the last one, "c <code>" for a character,
// "x <scan code>" for an extended key.
struct KeyLine {
  int count = -1;
  std::string last;
};

inline KeyLine ReadKeyLine(const pty_harness::PtyProgram& program, int top = 1, int left = 1) {
  const std::string row = program.RowText(top + kKeyRow - 1).substr(left + kKeyColumn - 2);
  KeyLine line;
  char kind = 0;
  int code = 0;
  if (std::sscanf(row.c_str(), "Tasti: %d ultimo: %c %d", &line.count, &kind, &code) == 3) {
    line.last = std::string(1, kind) + " " + std::to_string(code);
  } else if (std::sscanf(row.c_str(), "Tasti: %d", &line.count) != 1) {
    line.count = 0;  // no key yet: the line is still blank
  }
  return line;
}

}  // namespace terminal_test

// The console demo run in a pseudo-terminal, and how to read its key line. The demo's screen
// sits at (top, left) of the terminal: (1, 1) unless the window is larger than 80x25.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// The demo's glyph table (byte 16 * r + c at row kGlyphRow + r, column kGlyphColumn + c) and
// its colour table (a row per background, a column pair per foreground).
inline constexpr int kGlyphRow = 3;
inline constexpr int kGlyphColumn = 3;
inline constexpr int kColourRow = 3;
inline constexpr int kColourColumn = 30;

// The cell of the demo's colour table that shows foreground (0-15) on background (0-7).
inline pty_harness::ScreenCell ColourCell(const pty_harness::PtyProgram& program, int foreground,
                                          int background) {
  return program.Cell(kColourRow + background, kColourColumn + 2 * foreground);
}

// Calls check(foreground, background, cell) for every cell of the demo's colour table, each
// traced with its colours.
template <typename Check>
void ForEachColourCell(const pty_harness::PtyProgram& program, const Check& check) {
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      SCOPED_TRACE(std::to_string(foreground) + " on " + std::to_string(background));
      check(foreground, background, ColourCell(program, foreground, background));
    }
  }
}

// The demo's screen without any colour: each cell in the emphasis the demo wrote it with (with
// 14 reverse video, with 11 underlined, with 12 bold, the field editor's looks), every other
// cell plain, and the letters of the colour table as written.
inline void ExpectColoursAsAttributes(const pty_harness::PtyProgram& program) {
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const pty_harness::ScreenCell cell = program.Cell(row, column);
      ASSERT_EQ(cell.foreground, -1) << row << "," << column;
      ASSERT_EQ(cell.background, -1) << row << "," << column;
    }
  }
  ForEachColourCell(program, [](int foreground, int, const pty_harness::ScreenCell& cell) {
    EXPECT_EQ(cell.glyph, std::string(1, static_cast<char>('A' + foreground)));
    EXPECT_EQ(cell.reverse, foreground == 14);
    EXPECT_EQ(cell.underline, foreground == 11);
    EXPECT_EQ(cell.bold, foreground == 12);
  });
  EXPECT_TRUE(program.Cell(kGlyphRow, kGlyphColumn + 1).reverse) << "the glyphs are in 14";
  const pty_harness::ScreenCell title = program.Cell(1, kGlyphColumn);
  EXPECT_FALSE(title.reverse || title.underline || title.bold) << "the title is in 7";
}

// Terminal descriptions of a test's own, compiled by tic into a folder of their own for
// TERMINFO, and removed with it whatever assertion ends the test.
class OwnDescriptions {
 public:
  // Compiles source (terminfo source text, one or more entries); Folder() is "" if it failed.
  explicit OwnDescriptions(const std::string& source) {
    char folder[] = "/tmp/calendario-terminfo-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
      return;
    }
    folder_ = folder;
    const std::string file = folder_ + "/own.src";
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) {
      return;
    }
    std::fputs(source.c_str(), out);
    std::fclose(out);
    const std::string compile = "tic -x -o " + folder_ + " " + file + " >/dev/null 2>&1";
    compiled_ = std::system(compile.c_str()) == 0;
  }
  ~OwnDescriptions() {
    if (!folder_.empty()) {
      std::filesystem::remove_all(folder_);
    }
  }
  OwnDescriptions(const OwnDescriptions&) = delete;
  OwnDescriptions& operator=(const OwnDescriptions&) = delete;
  std::string Folder() const { return compiled_ ? folder_ : ""; }

 private:
  std::string folder_;
  bool compiled_ = false;
};

}  // namespace terminal_test

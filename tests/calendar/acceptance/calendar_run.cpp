// Running calendario in a pseudo-terminal and reading its screen back for acceptance tests. The
// golden files hold the text layer (each row between "|" marks, so trailing blanks survive
// editors) and the colour layer as terminal palette digits, "." for the terminal's default.
#include "tests/calendar/acceptance/calendar_run.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace acceptance {

namespace {

// The calendar's own screen, not the window's: columns run to 80 throughout, while
// ExpectGoldenScreen and Take cut the rows to what the window shows. ReadFile also derives its
// line numbers from kScreenRows.
constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;
constexpr char kPaletteDigits[] = "0123456789abcdef";
constexpr char kDefaultColour = '.';
// One column wide, so a masked row stays aligned with its colour rows.
constexpr char kMaskGlyph[] = "#";
constexpr std::string_view kRowMark = "|";
constexpr std::string_view kTextHeading = "text";
constexpr std::string_view kColourHeading =
    "colours (foreground rows, then background rows; terminal palette, \".\" its default)";

std::string GoldenPath(const std::string& name) {
  return std::string(ACCEPTANCE_GOLDEN_DIR) + "/" + name + ".txt";
}

// Just the exact value "1" asks for an update; unset, empty or "true" leaves the tests comparing.
bool UpdateRequested() {
  const char* update = std::getenv("CALENDARIO_UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

// One character per cell, so a position in a colour row is the screen column. An index outside 0
// to 15, such as -1, becomes ".".
char ColourDigit(int index) {
  return index >= 0 && index < 16 ? kPaletteDigits[index] : kDefaultColour;
}

// Masks count from the calendar's own corner, not the window's. The range is half open: {5, 23, 3}
// covers columns 23, 24 and 25 of row 5.
bool Masked(const std::vector<Mask>& masks, int row, int column) {
  return std::any_of(masks.begin(), masks.end(), [&](const Mask& mask) {
    return mask.row == row && column >= mask.column && column < mask.column + mask.width;
  });
}

// A screen in the golden file's three layers, one string per row each.
struct Layers {
  std::vector<std::string> text;
  std::vector<std::string> foreground;
  std::vector<std::string> background;
};

// With top 8 and left 21, the calendar's (1, 1) is read from the window's (8, 21). Masks hide
// glyphs alone; the colours under them are still recorded and compared.
Layers Read(const pty_harness::PtyProgram& program, int rows, const std::vector<Mask>& masks,
            int top, int left) {
  Layers layers;
  for (int row = 1; row <= rows; ++row) {
    std::string text;
    std::string foreground;
    std::string background;
    for (int column = 1; column <= kScreenColumns; ++column) {
      const pty_harness::ScreenCell cell = program.Cell(top + row - 1, left + column - 1);
      text += Masked(masks, row, column) ? kMaskGlyph : cell.glyph;
      foreground += ColourDigit(cell.foreground);
      background += ColourDigit(cell.background);
    }
    layers.text.push_back(text);
    layers.foreground.push_back(foreground);
    layers.background.push_back(background);
  }
  return layers;
}

// ReadFile finds rows by position, so both must change together: heading, 25 text rows, heading,
// 25 foreground rows, 25 background rows, 77 lines in all.
std::string FileText(const Layers& layers) {
  std::string out = std::string(kTextHeading) + "\n";
  for (const std::string& row : layers.text) {
    out += std::string(kRowMark) + row + std::string(kRowMark) + "\n";
  }
  out += std::string(kColourHeading) + "\n";
  for (const auto* layer : {&layers.foreground, &layers.background}) {
    for (const std::string& row : *layer) {
      out += row + "\n";
    }
  }
  return out;
}

// The golden file's layers; empty layers when it is missing or not in this form.
Layers ReadFile(const std::string& name) {
  std::ifstream file(GoldenPath(name));
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  // Two headings and three layers of 25 rows make 77 lines. The count is tested first, so that the
  // headings at indexes 0 and 26 can be read; a file that could not be opened gives no lines and
  // fails here too.
  const std::size_t expected = 2 + 3 * kScreenRows;
  Layers layers;
  if (lines.size() != expected || lines[0] != kTextHeading ||
      lines[1 + kScreenRows] != kColourHeading) {
    return layers;
  }
  for (int row = 0; row < kScreenRows; ++row) {
    const std::string& marked = lines[1 + row];
    // Drops one mark from each end: "|abc|" has 5 characters, so 3 are taken from index 1.
    layers.text.push_back(marked.substr(kRowMark.size(), marked.size() - 2 * kRowMark.size()));
    // Foreground rows start at index 27 and background rows at 52.
    layers.foreground.push_back(lines[2 + kScreenRows + row]);
    layers.background.push_back(lines[2 + 2 * kScreenRows + row]);
  }
  return layers;
}

}  // namespace

pty_harness::Options CalendarOptions(int rows, int columns, const std::string& term,
                                     const std::string& lang) {
  pty_harness::Options options;
  options.path = CALENDARIO_BINARY;
  options.rows = rows;
  options.columns = columns;
  pty_harness::SetVariable(options.env, "TERM", term);
  pty_harness::SetVariable(options.env, "LANG", lang);
  return options;
}

pty_harness::Options CalendarAfterShellLine(const std::string& line) {
  pty_harness::Options options = CalendarOptions();
  options.path = "/bin/sh";
  // With -c, sh takes the first argument after the script as $0 and the next as $1, so line needs
  // no quoting of its own. exec puts the program in the shell's place, so signals and the exit
  // status are the program's.
  options.args = {"-c", "printf '%s\\n' \"$1\"; exec \"$0\"", CALENDARIO_BINARY, line};
  return options;
}

// Scans from the left and returns the first match as a column of the calendar's screen, whatever
// the window's margin.
int FieldCursorColumn(const pty_harness::PtyProgram& program, int top, int left) {
  constexpr int kTerminalBrightCyan = 14;  // the field's cursor colour, light cyan
  for (int column = 1; column <= kScreenColumns; ++column) {
    if (program.Cell(top + kFormRow - 1, left + column - 1).foreground == kTerminalBrightCyan) {
      return column;
    }
  }
  return 0;
}

// row and column are the window's here, with no top or left added; count is in cells, not bytes.
std::string Glyphs(const pty_harness::PtyProgram& program, int row, int column, int count) {
  std::string glyphs;
  for (int i = 0; i < count; ++i) {
    glyphs += program.Cell(row, column + i).glyph;
  }
  return glyphs;
}

void ExpectGoldenScreen(const pty_harness::PtyProgram& program, const std::string& name,
                        const std::vector<Mask>& masks, int top, int left) {
  // A 24-row window at top 1 gives 24 rows; a 40-row window at top 8 has 33 left, cut to 25.
  const int rows = std::min(kScreenRows, program.Rows() - top + 1);
  const Layers actual = Read(program, rows, masks, top, left);
  // Golden files are written from an 80x25 screen; a smaller one is compared with its rows.
  if (UpdateRequested() && rows == kScreenRows) {
    // The temporary stream is closed at the end of this statement, so the file is complete on
    // return. Masked cells are stored as "#", so later comparisons need the same masks.
    std::ofstream(GoldenPath(name)) << FileText(actual);
    return;
  }
  const Layers golden = ReadFile(name);
  // ReadFile reports failure as empty layers; stopping here keeps the loop below from indexing
  // them. It ends this function, not the calling test.
  ASSERT_EQ(golden.text.size(), static_cast<std::size_t>(kScreenRows))
      << GoldenPath(name) << " is missing or malformed; write it with CALENDARIO_UPDATE_GOLDEN=1";
  // Differences are gathered from all rows and layers, so one failure shows the whole picture.
  std::ostringstream diff;
  for (int row = 0; row < rows; ++row) {
    const struct {
      const char* layer;
      const std::string& want;
      const std::string& got;
    } pairs[] = {{"text", golden.text[row], actual.text[row]},
                 {"foreground", golden.foreground[row], actual.foreground[row]},
                 {"background", golden.background[row], actual.background[row]}};
    for (const auto& pair : pairs) {
      if (pair.want != pair.got) {
        diff << "row " << row + 1 << " " << pair.layer << ":\n  - |" << pair.want << "|\n  + |"
             << pair.got << "|\n";
      }
    }
  }
  EXPECT_TRUE(diff.str().empty()) << name << " differs (" << rows << " rows compared):\n"
                                  << diff.str();
}

// Empty when the file is missing or malformed, without a test failure, so check the size before
// indexing.
std::vector<std::string> GoldenRows(const std::string& name) {
  return ReadFile(name).text;
}

// The cursor is stored relative to (top, left): the window's (12, 54) with top 8 and left 21
// becomes (5, 34). Snapshots from windows of different sizes can thus be equal.
Snapshot Take(const pty_harness::PtyProgram& program, int top, int left) {
  Snapshot snapshot{{},
                    program.CursorRow() - top + 1,
                    program.CursorColumn() - left + 1,
                    program.CursorVisible()};
  const int rows = std::min(kScreenRows, program.Rows() - top + 1);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const pty_harness::ScreenCell cell = program.Cell(top + row - 1, left + column - 1);
      // A bold cell ends in "b", as in "O/9/4b"; golden files do not record bold.
      snapshot.cells.push_back(cell.glyph + "/" + std::to_string(cell.foreground) + "/" +
                               std::to_string(cell.background) + (cell.bold ? "b" : ""));
    }
  }
  return snapshot;
}

const std::string& CellOf(const Snapshot& snapshot, int row, int column) {
  // Cells lie row after row: (5, 23) is index 4 * 80 + 22 = 342. at() throws for a row the window
  // cut off, but column 81 would give the next row's first cell. The reference lasts as long as
  // the snapshot.
  return snapshot.cells.at(static_cast<std::size_t>((row - 1) * kScreenColumns + column - 1));
}

}  // namespace acceptance

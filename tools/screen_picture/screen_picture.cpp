// The screen picture for the README: runs the calendar on the test device with a key script
// that asks for October 1582, takes the screen model at the moment the script runs out (the
// form open again, waiting in the month field) and writes it as an SVG. Each of the 80x25
// cells is kCellWidth x kCellHeight pixels; row r, column c (from 1) has its top-left corner
// at ((c - 1) * kCellWidth, (r - 1) * kCellHeight).
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "calendar/main_program.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/screen_model.h"
#include "test_kit/test_device.h"

namespace screen_picture {
namespace {

using console::ScreenModel;

constexpr std::string_view kKeyScript = "ott<Enter>1582<Enter>D<Enter>";

constexpr int kCellWidth = 10;    // pixels
constexpr int kCellHeight = 20;   // pixels
constexpr int kBaseline = 16;     // pixels from the top of a cell to the text's baseline
constexpr int kCursorHeight = 3;  // pixels of the underline that marks a shown cursor
constexpr std::string_view kFontSize = "17";
constexpr std::string_view kFontFamily = "DejaVu Sans Mono, Menlo, Consolas, monospace";

// The 16 PC text colours, by index.
constexpr std::array<std::string_view, 16> kPalette = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

// Bytes whose glyph shows nothing: no text is written for them.
bool IsBlank(std::uint8_t glyph) {
  constexpr std::uint8_t kNull = 0x00;
  constexpr std::uint8_t kNoBreakSpace = 0xFF;
  return glyph == kNull || glyph == ' ' || glyph == kNoBreakSpace;
}

std::string EscapeXml(std::string_view text) {
  std::string escaped;
  for (char character : text) {
    switch (character) {
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '&':
        escaped += "&amp;";
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

int Left(int column) {
  return (column - 1) * kCellWidth;
}
int Top(int row) {
  return (row - 1) * kCellHeight;
}

// One rectangle per run of cells with the same background.
void WriteBackground(std::ostream& svg, const ScreenModel& model, int row) {
  int start = 1;
  for (int column = 2; column <= ScreenModel::kColumns + 1; ++column) {
    const int background = model.At(row, start).background;
    if (column <= ScreenModel::kColumns && model.At(row, column).background == background) {
      continue;
    }
    svg << "<rect x=\"" << Left(start) << "\" y=\"" << Top(row) << "\" width=\""
        << (column - start) * kCellWidth << "\" height=\"" << kCellHeight << "\" fill=\""
        << kPalette[background] << "\"/>\n";
    start = column;
  }
}

// One group per run of shown glyphs in the same foreground (blanks between them do not end a
// run), holding one text element per glyph: each glyph stands on its own cell whatever the
// font's advance, and every renderer places a lone glyph the same way.
void WriteText(std::ostream& svg, const ScreenModel& model, int row) {
  int foreground = -1;
  for (int column = 1; column <= ScreenModel::kColumns; ++column) {
    const console::Cell& cell = model.At(row, column);
    if (IsBlank(cell.glyph)) {
      continue;
    }
    if (cell.foreground != foreground) {
      svg << (foreground < 0 ? "" : "</g>\n") << "<g fill=\"" << kPalette[cell.foreground]
          << "\">\n";
      foreground = cell.foreground;
    }
    svg << "<text x=\"" << Left(column) << "\" y=\"" << Top(row) + kBaseline << "\">"
        << EscapeXml(console::Cp437ToUtf8(std::string(1, static_cast<char>(cell.glyph))))
        << "</text>\n";
  }
  if (foreground >= 0) {
    svg << "</g>\n";
  }
}

// The model as an SVG document: background rectangles, then the glyphs, then the cursor as an
// underline in its cell's foreground when it is shown.
std::string ScreenSvg(const ScreenModel& model) {
  const int width = ScreenModel::kColumns * kCellWidth;
  const int height = ScreenModel::kRows * kCellHeight;
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n";
  svg << "<g shape-rendering=\"crispEdges\">\n";
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    WriteBackground(svg, model, row);
  }
  svg << "</g>\n";
  svg << "<g font-family=\"" << kFontFamily << "\" font-size=\"" << kFontSize << "\">\n";
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    WriteText(svg, model, row);
  }
  svg << "</g>\n";
  if (model.CursorVisible()) {
    const int row = model.CursorRow();
    const int column = model.CursorColumn();
    svg << "<rect x=\"" << Left(column) << "\" y=\"" << Top(row) + kCellHeight - kCursorHeight
        << "\" width=\"" << kCellWidth << "\" height=\"" << kCursorHeight << "\" fill=\""
        << kPalette[model.At(row, column).foreground] << "\"/>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

// Runs the calendar on the test device until its key script runs out and returns the screen of
// that moment as an SVG document; "" when the program ended before the script ran out.
std::string PictureWhenKeysRunOut() {
  console::TestDevice device(console::ParseKeys(kKeyScript));
  console::ScopedDevice scoped(device);  // the model is reset when the guard ends
  try {
    calendar::Main();
  } catch (const console::KeyScriptExhausted&) {
    return ScreenSvg(console::Model());
  }
  return "";
}

}  // namespace
}  // namespace screen_picture

// Usage: screen_picture OUTPUT.svg. Status 0 when the picture was written, 1 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: screen_picture OUTPUT.svg\n";
    return 1;
  }
  const std::string svg = screen_picture::PictureWhenKeysRunOut();
  if (svg.empty()) {
    std::cerr << "screen_picture: the calendar ended before its key script ran out\n";
    return 1;
  }
  std::ofstream output(argv[1], std::ios::binary);
  output << svg;
  output.close();
  if (!output) {
    std::cerr << "screen_picture: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}

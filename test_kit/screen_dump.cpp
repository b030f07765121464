// Reads the console's 80x25 screen model back as text for tests, and keeps golden screens:
// files under the golden directory with the text layer (UTF-8, each row between "|" marks so
// trailing blanks survive editors) and the colour layer (one hex digit per cell).
#include "test_kit/screen_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "console/cp437.h"

namespace test_support {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::string_view kRowMark = "|";
constexpr int kMaxDiffLines = 40;

std::string GoldenPath(const std::string& name) {
  return std::string(CALENDARIO_GOLDEN_DIR) + "/" + name + ".txt";
}

bool UpdateRequested() {
  const char* update = std::getenv("CALENDARIO_UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

// The golden file's form of a screen: both layers, headed so that a reader finds each one.
std::string GoldenText(const console::ScreenModel& model) {
  std::string out = "text\n";
  for (int row = 1; row <= console::ScreenModel::kRows; ++row) {
    out += std::string(kRowMark) + RowUtf8(model, row) + std::string(kRowMark) + "\n";
  }
  out += "colours (foreground rows, then background rows)\n";
  out += ScreenColours(model);
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The differing lines, numbered from 1, as "-" expected and "+" actual pairs.
std::string LineDiff(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(actual);
  std::ostringstream diff;
  int shown = 0;
  const std::size_t count = std::max(want.size(), got.size());
  for (std::size_t i = 0; i < count && shown < kMaxDiffLines; ++i) {
    const std::string* left = i < want.size() ? &want[i] : nullptr;
    const std::string* right = i < got.size() ? &got[i] : nullptr;
    if (left != nullptr && right != nullptr && *left == *right) {
      continue;
    }
    diff << "line " << (i + 1) << ":\n";
    diff << "  - " << (left != nullptr ? *left : "(none)") << "\n";
    diff << "  + " << (right != nullptr ? *right : "(none)") << "\n";
    ++shown;
  }
  if (shown == kMaxDiffLines) {
    diff << "(more differences not shown)\n";
  }
  return diff.str();
}

// The whole file at path into contents; false when it cannot be opened.
bool ReadWhole(const std::string& path, std::string& contents) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return false;
  }
  std::ostringstream read;
  read << file.rdbuf();
  contents = read.str();
  return true;
}

}  // namespace

std::string RowUtf8(const console::ScreenModel& model, int row) {
  return console::Cp437ToUtf8(model.RowText(row));
}

std::string ScreenText(const console::ScreenModel& model) {
  std::string out;
  for (int row = 1; row <= console::ScreenModel::kRows; ++row) {
    out += RowUtf8(model, row) + "\n";
  }
  return out;
}

std::string ScreenColours(const console::ScreenModel& model) {
  std::string out;
  for (const bool foreground : {true, false}) {
    for (int row = 1; row <= console::ScreenModel::kRows; ++row) {
      for (int column = 1; column <= console::ScreenModel::kColumns; ++column) {
        const console::Cell& cell = model.At(row, column);
        out.push_back(kHexDigits[(foreground ? cell.foreground : cell.background) & 0x0F]);
      }
      out.push_back('\n');
    }
  }
  return out;
}

void ExpectGoldenScreen(const console::ScreenModel& model, const std::string& name) {
  ExpectGoldenText(GoldenText(model), name);
}

void ExpectGoldenText(const std::string& actual, const std::string& name) {
  const std::string path = GoldenPath(name);
  if (UpdateRequested()) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << actual;
    if (!file) {
      ADD_FAILURE() << "could not write golden file " << path;
    }
    return;
  }
  std::string expected;
  if (!ReadWhole(path, expected)) {
    ADD_FAILURE() << "no golden file " << path
                  << " (run with CALENDARIO_UPDATE_GOLDEN=1 to write it)\nthe text is:\n"
                  << actual;
    return;
  }
  if (expected != actual) {
    ADD_FAILURE() << "the text differs from golden " << name
                  << " (CALENDARIO_UPDATE_GOLDEN=1 rewrites it)\n"
                  << LineDiff(expected, actual);
  }
}

std::string GoldenFile(const std::string& name) {
  std::string contents;
  if (!ReadWhole(GoldenPath(name), contents)) {
    ADD_FAILURE() << "no golden file " << GoldenPath(name);
  }
  return contents;
}

}  // namespace test_support

// calendario on terminals without colours, as libvterm reports their attributes: the field being
// edited in reverse video, its cursor cell underlined in overwrite mode and bold in insert mode
// (both out of the reverse field), the values written in bold, everything else plain.
#include <gtest/gtest.h>

#include <string>

#include "tests/calendar/acceptance/calendar_run.h"

namespace {

using acceptance::kEraColumn;
using acceptance::kFormRow;
using acceptance::kMonthColumn;
using acceptance::kYearColumn;
using pty_harness::PtyProgram;

constexpr int kMonthLength = 3;
constexpr int kYearLength = 4;
constexpr int kLabelColumn = 17;  // "Mese: "
constexpr char kInsert[] = "\x1b[2~";
constexpr char kRight[] = "\x1b[C";
constexpr char kLeft[] = "\x1b[D";

// A cell's attributes as one letter: "r" reverse, "u" underline, "b" bold, "." plain; "?" for
// a mix, or for any colour at all.
char Attributes(const PtyProgram& program, int row, int column) {
  const pty_harness::ScreenCell cell = program.Cell(row, column);
  if (cell.foreground != -1 || cell.background != -1) {
    return '?';
  }
  const int count = (cell.reverse ? 1 : 0) + (cell.underline ? 1 : 0) + (cell.bold ? 1 : 0);
  if (count > 1) {
    return '?';
  }
  return cell.reverse ? 'r' : cell.underline ? 'u' : cell.bold ? 'b' : '.';
}

// The form's label, month, year and era cells, as Attributes letters with "|" between the parts.
std::string FormAttributes(const PtyProgram& program) {
  std::string text;
  const struct {
    int column;
    int length;
  } parts[] = {
      {kLabelColumn, 5}, {kMonthColumn, kMonthLength}, {kYearColumn, kYearLength}, {kEraColumn, 1}};
  for (const auto& part : parts) {
    if (!text.empty()) {
      text += '|';
    }
    for (int column = part.column; column < part.column + part.length; ++column) {
      text += Attributes(program, kFormRow, column);
    }
  }
  return text;
}

TEST(Monochrome, TheEditedFieldAndItsCursorCellShowAsAttributes) {
  // The two without colours, and a colour terminal where the user asks for none (NO_COLOR).
  struct Terminal {
    const char* term;
    const char* noColour;  // NO_COLOR, or nullptr for none
  };
  for (const Terminal terminal : {Terminal{"vt220", nullptr}, Terminal{"xterm-mono", nullptr},
                                  Terminal{"xterm-256color", "1"}}) {
    SCOPED_TRACE(terminal.term);
    pty_harness::Options options = acceptance::CalendarOptions(25, 80, terminal.term);
    if (terminal.noColour != nullptr) {
      pty_harness::SetVariable(options.env, "NO_COLOR", std::string(terminal.noColour));
    }
    PtyProgram program(options);
    ASSERT_TRUE(program.WaitForIdle());
    EXPECT_EQ(FormAttributes(program), ".....|urr|bbbb|b") << "overwrite, cursor on the first cell";
    ASSERT_TRUE(program.SendAndWait(kInsert));
    EXPECT_EQ(FormAttributes(program), ".....|brr|bbbb|b") << "insert mode";
    ASSERT_TRUE(program.SendAndWait(kRight));
    EXPECT_EQ(FormAttributes(program), ".....|rbr|bbbb|b") << "insert mode, second cell";
    ASSERT_TRUE(program.SendAndWait(std::string(kInsert) + kLeft + "ott\r"));
    EXPECT_EQ(FormAttributes(program), ".....|bbb|urrr|b") << "the month accepted, the year open";
    EXPECT_EQ(acceptance::Glyphs(program, kFormRow, kMonthColumn, kMonthLength), "OTT");
  }
}

}  // namespace

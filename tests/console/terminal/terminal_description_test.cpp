// The demo on unusual and hostile terminal descriptions and environments: sizes from the
// environment or the description, padding, line drawing from acsc or without it, colour codes
// that want strings or more parameters than a colour has, NO_COLOR. Whatever the description,
// the program starts at once, takes keys, stays small, ends cleanly and restores the terminal.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "test_kit/job_control.h"
#include "test_kit/pty_harness.h"
#include "tests/console/terminal/demo_fixture.h"

namespace {

using pty_harness::PtyProgram;
using terminal_test::DemoOptions;
using terminal_test::RowWith;

constexpr char kEnd[] = "\x18";  // Ctrl+X: the demo ends with status 0
constexpr auto kQuick = std::chrono::seconds(2);
constexpr long kMostKib = 16 * 1024;

using terminal_test::kGlyphColumn;
using terminal_test::kGlyphRow;

// The descriptions the rows use, each on xterm-256color but for what it changes.
constexpr char kDescriptions[] = R"(
big|a window size from the description alone,
	lines#32767, cols#32767, use=xterm-256color,
padded|a cursor address padded by 100 seconds,
	cup=\E[%i%p1%d;%p2%dH$<100000>, use=xterm-256color,
no-rmacs|line drawing on with no way back from it,
	rmacs@, use=xterm-256color,
string-colour|colours set through a string parameter,
	setaf=\E[3%p1%sm, setab=\E[4%p1%sm, use=xterm-256color,
nine-colour|colours set with nine parameters,
	setaf=\E[3%p1%d%p9%dm, setab=\E[4%p1%d%p9%dm, use=xterm-256color,
no-clear|no way to clear the screen,
	clear@, ed@, use=xterm-256color,
long-rmcup|an rmcup of 288 bytes, the alternate screen left at its very end,
	rmcup=LONG_PLAIN\E[?1049l, use=xterm-256color,
)";

// The descriptions with their placeholder filled in: 280 bytes of plain attributes (70 times
// \E[0m) before long-rmcup's end of the alternate screen.
std::string Descriptions() {
  std::string source = kDescriptions;
  std::string plain;
  for (int i = 0; i < 280 / 4; ++i) {
    plain += "\\E[0m";
  }
  source.replace(source.find("LONG_PLAIN"), std::string_view("LONG_PLAIN").size(), plain);
  return source;
}

std::string GlyphAt(const PtyProgram& program, int byte) {
  return program.Cell(kGlyphRow + byte / 16, kGlyphColumn + byte % 16).glyph;
}

void ExpectTitle(const PtyProgram& program) {
  EXPECT_EQ(program.RowText(1).substr(2, 19), "Prova della console") << program.ScreenText();
}

void ExpectNoNotice(const PtyProgram& program) {
  EXPECT_EQ(RowWith(program, "troppo piccola"), 0) << program.ScreenText();
}

void ExpectNoColour(const PtyProgram& program) {
  ExpectTitle(program);
  terminal_test::ExpectColoursAsAttributes(program);
}

void ExpectColours(const PtyProgram& program) {
  ExpectTitle(program);
  EXPECT_EQ(terminal_test::ColourCell(program, 14, 1).foreground, 11);
  EXPECT_EQ(terminal_test::ColourCell(program, 14, 1).background, 4);
}

void ExpectScreenAsUsual(const PtyProgram& program) {
  ExpectColours(program);
  EXPECT_EQ(terminal_test::ReadKeyLine(program).count, 1);
}

// With no clear, the blanks are drawn too: the screen's blue reaches every corner.
void ExpectEveryBlankDrawn(const PtyProgram& program) {
  ExpectScreenAsUsual(program);
  for (const auto& [row, column] : {std::pair{1, 1}, std::pair{2, 80}, std::pair{24, 1}}) {
    EXPECT_EQ(program.Cell(row, column).background, 4) << row << "," << column;
  }
}

void ExpectPaddingLeftOut(const PtyProgram& program) {
  ExpectScreenAsUsual(program);
  EXPECT_EQ(program.Output().find("$<"), std::string::npos);
}

// ansi's acsc maps the VT100 letters to the PC's own line bytes (l to 218, q to 196), drawn
// after its smacs (SGR 11), which the emulator does not know: the bytes must be acsc's.
void ExpectAnsiLineBytes(const PtyProgram& program) {
  ExpectTitle(program);
  const std::string& output = program.Output();
  EXPECT_NE(output.find("\x1b[11m"), std::string::npos);
  EXPECT_NE(output.find('\xda'), std::string::npos);
  EXPECT_NE(output.find('\xc4'), std::string::npos);
  EXPECT_NE(GlyphAt(program, 0xC4), "q");
  EXPECT_NE(GlyphAt(program, 0xDA), "l");
}

// Without rmacs line drawing is never switched on: ASCII lines, and the texts stay letters.
void ExpectAsciiLines(const PtyProgram& program) {
  ExpectTitle(program);
  EXPECT_EQ(GlyphAt(program, 0xC4), "-");
  EXPECT_EQ(GlyphAt(program, 0xB3), "|");
  EXPECT_EQ(GlyphAt(program, 0xDA), "+");
  EXPECT_EQ(GlyphAt(program, 0xC5), "+");
  EXPECT_EQ(GlyphAt(program, 0xB1), "#");
  EXPECT_EQ(program.Output().find("\x1b(0"), std::string::npos) << "no line drawing sent";
}

struct DescriptionRow {
  const char* label;
  const char* term;
  const char* lang;
  std::vector<std::pair<std::string, std::string>> variables;
  const char* stty;  // the terminal's settings before the start ("rows 0 cols 0"), or nullptr
  void (*expect)(const PtyProgram& program);
};

const DescriptionRow kDescriptionRows[] = {
    {"LINES and COLUMNS of 32767 on an 80x25 window",
     "xterm-256color",
     "C.UTF-8",
     {{"LINES", "32767"}, {"COLUMNS", "32767"}},
     nullptr,
     ExpectScreenAsUsual},
    {"the description's 32767x32767 on a window that says 0x0",
     "big",
     "C.UTF-8",
     {},
     "rows 0 cols 0",
     ExpectNoNotice},
    {"a cursor address padded by 100 s", "padded", "C.UTF-8", {}, nullptr, ExpectPaddingLeftOut},
    {"ansi in the C locale", "ansi", "C", {}, nullptr, ExpectAnsiLineBytes},
    {"smacs without rmacs in the C locale", "no-rmacs", "C", {}, nullptr, ExpectAsciiLines},
    {"setaf with a string parameter", "string-colour", "C.UTF-8", {}, nullptr, ExpectNoColour},
    {"setaf with nine parameters", "nine-colour", "C.UTF-8", {}, nullptr, ExpectNoColour},
    {"no way to clear", "no-clear", "C.UTF-8", {}, nullptr, ExpectEveryBlankDrawn},
    {"NO_COLOR set", "xterm-256color", "C.UTF-8", {{"NO_COLOR", "1"}}, nullptr, ExpectNoColour},
    {"NO_COLOR empty", "xterm-256color", "C.UTF-8", {{"NO_COLOR", ""}}, nullptr, ExpectColours},
};

TEST(TerminalDescription, NoDescriptionOrEnvironmentCanCrashHangOrGarbleTheProgram) {
  const terminal_test::OwnDescriptions descriptions(Descriptions());
  ASSERT_FALSE(descriptions.Folder().empty()) << "tic could not compile the descriptions";
  for (const DescriptionRow& row : kDescriptionRows) {
    SCOPED_TRACE(row.label);
    pty_harness::Options options = DemoOptions(row.term, row.lang);
    pty_harness::SetVariable(options.env, "TERMINFO", descriptions.Folder());
    for (const auto& [name, value] : row.variables) {
      pty_harness::SetVariable(options.env, name, value);
    }
    if (row.stty != nullptr) {
      options.args = {"-c", std::string("stty ") + row.stty + " && exec \"$0\"", options.path};
      options.path = "/bin/sh";
    }
    const auto start = std::chrono::steady_clock::now();
    PtyProgram program(options);
    ASSERT_TRUE(program.WaitForIdle());
    ASSERT_TRUE(program.SendAndWait("x"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick) << "started and took a key";
    row.expect(program);
    program.Send(kEnd);
    EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
    EXPECT_LT(program.Usage().ru_maxrss, kMostKib);
    pty_harness::ExpectTerminalRestored(program);
  }
}

// A crash writes the reset bytes from its handler: all of them, however long the description
// makes them, so that the terminal leaves the alternate screen with the cursor shown.
TEST(TerminalDescription, ACrashSendsAResetOfAnyLength) {
  const terminal_test::OwnDescriptions descriptions(Descriptions());
  ASSERT_FALSE(descriptions.Folder().empty()) << "tic could not compile the descriptions";
  pty_harness::Options options = DemoOptions("long-rmcup");
  pty_harness::SetVariable(options.env, "TERMINFO", descriptions.Folder());
  PtyProgram program(options);
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("\x16"));  // hides the cursor
  program.Send("\x0b");                      // Ctrl+K: the demo crashes
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 128 + SIGSEGV);
  pty_harness::ExpectTerminalRestored(program);
}

// vt100 draws lines from the character set it designates as G1 (enacs); a shell that resets
// G1 while the program is stopped must not leave the frame in letters after it continues.
TEST(TerminalDescription, AResumeSendsWhatAStartSendsBeforeTheRepaint) {
  pty_harness::JobShell shell;
  shell.stopped = "\r\n[1]+  Stopped\r\n$ \x1b)B";
  PtyProgram program(pty_harness::UnderJobControl(DemoOptions("vt100", "C"), shell));
  ASSERT_TRUE(program.WaitForIdle());
  ASSERT_TRUE(program.SendAndWait("x"));
  ASSERT_EQ(GlyphAt(program, 0xC4), "─");
  const std::string before = program.ScreenText();
  const std::size_t from = program.Output().size();
  program.Signal(SIGTSTP);
  ASSERT_TRUE(pty_harness::WaitForStopReport(program, from));
  ASSERT_TRUE(program.WaitForIdle());
  EXPECT_EQ(GlyphAt(program, 0xC4), "─");
  EXPECT_EQ(GlyphAt(program, 0xDA), "┌");
  EXPECT_EQ(program.ScreenText(), before);
  program.Send(kEnd);
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
}

}  // namespace

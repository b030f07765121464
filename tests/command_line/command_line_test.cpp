// calendario's command line as a shell runs it: --help, -h and --version answer on stdout
// without a terminal, any other argument is refused with one line on stderr and status 2
// before the screen is touched, and the messages write their accents as the locale allows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test_kit/pty_harness.h"

namespace {

constexpr int kUsageError = 2;

const std::string kLicence =
    "Copyright (c) 2026 The calendario authors\n"
    "Licenza MIT: \xC3\xA8 software libero, senza alcuna garanzia.\n";  // UTF-8 "è"
const std::string kLicencePlain =
    "Copyright (c) 2026 The calendario authors\n"
    "Licenza MIT: e' software libero, senza alcuna garanzia.\n";

pty_harness::Options Calendario(const std::vector<std::string>& args,
                                const std::optional<std::string>& locale) {
  pty_harness::Options options;
  options.path = CALENDARIO_BINARY;
  options.args = args;
  pty_harness::SetVariable(options.env, "LC_ALL", locale);
  return options;
}

std::string Refusal(const std::string& argument, bool utf8) {
  return "calendario: argomento non riconosciuto \"" + argument + "\" (l'uso " +
         (utf8 ? "\xC3\xA8" : "e'") + " in: calendario --help)\n";
}

struct Row {
  const char* label;
  std::vector<std::string> args;
  std::optional<std::string> locale;  // LC_ALL, or the default LANG=C.UTF-8
  int status;
  std::optional<std::string> out;  // all of stdout, or nullopt for the usage
  std::string err;
};

TEST(CommandLine, AnswersWithoutATerminalOnTheRightStreamAndStatus) {
  const std::string version = std::string("calendario ") + CALENDARIO_VERSION + "\n";
  const std::vector<Row> rows = {
      {"--help", {"--help"}, std::nullopt, 0, std::nullopt, ""},
      {"-h", {"-h"}, std::nullopt, 0, std::nullopt, ""},
      {"--help in the C locale", {"--help"}, "C", 0, std::nullopt, ""},
      {"--version", {"--version"}, std::nullopt, 0, version + kLicence, ""},
      {"--version in the C locale", {"--version"}, "C", 0, version + kLicencePlain, ""},
      {"the first request decides",
       {"--version", "--help"},
       std::nullopt,
       0,
       version + kLicence,
       ""},
      {"unknown word", {"foo"}, std::nullopt, kUsageError, "", Refusal("foo", true)},
      {"unknown option, C locale", {"-x"}, "C", kUsageError, "", Refusal("-x", false)},
      {"empty argument", {""}, std::nullopt, kUsageError, "", Refusal("", true)},
      {"the month as an argument",
       {"10", "1582"},
       std::nullopt,
       kUsageError,
       "",
       Refusal("10", true)},
      {"a bad one after --help",
       {"--help", "--helpp"},
       std::nullopt,
       kUsageError,
       "",
       Refusal("--helpp", true)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const pty_harness::PipedRun run =
        pty_harness::RunWithoutTerminal(Calendario(row.args, row.locale));
    EXPECT_TRUE(run.status.exited);
    EXPECT_EQ(run.status.code, row.status);
    EXPECT_EQ(run.err, row.err);
    if (row.out) {
      EXPECT_EQ(run.out, *row.out);
    } else {
      // The usage: what it is, the keys in one line, where the manual is; nothing wider than
      // a terminal.
      EXPECT_TRUE(run.out.starts_with("Uso: calendario [--help | --version]\n")) << run.out;
      EXPECT_NE(run.out.find("\nTasti: Invio"), std::string::npos) << run.out;
      EXPECT_TRUE(run.out.ends_with("man calendario\n")) << run.out;
      const bool utf8 = !row.locale.has_value();
      EXPECT_EQ(run.out.find("\xC3\xA8") != std::string::npos, utf8) << run.out;
      std::size_t lineStart = 0;
      for (std::size_t end = run.out.find('\n'); end != std::string::npos;
           lineStart = end + 1, end = run.out.find('\n', lineStart)) {
        const std::string line = run.out.substr(lineStart, end - lineStart);
        std::size_t columns = 0;  // UTF-8 continuation bytes take no column
        for (const char byte : line) {
          columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
        }
        EXPECT_LT(columns, 80u) << line;
      }
    }
  }
}

// On a terminal too a bad argument is refused before anything is sent to it, and --help
// answers as it does through a pipe.
TEST(CommandLine, OnATerminalAnswersWithoutTouchingTheScreen) {
  for (const char* argument : {"foo", "--help"}) {
    SCOPED_TRACE(argument);
    pty_harness::PtyProgram program(Calendario({argument}, std::nullopt));
    const pty_harness::ExitStatus status = program.WaitForExit();
    EXPECT_TRUE(status.exited);
    EXPECT_EQ(status.code, std::string(argument) == "foo" ? kUsageError : 0);
    const std::string& output = program.Output();
    EXPECT_EQ(output.find('\033'), std::string::npos) << "nothing sent to the terminal";
    EXPECT_FALSE(program.AlternateScreen());
    EXPECT_NE(program.Modes().c_lflag & ECHO, 0u);
    if (std::string(argument) == "foo") {
      EXPECT_EQ(output,
                "calendario: argomento non riconosciuto \"foo\" (l'uso \xC3\xA8 in: "
                "calendario --help)\r\n");
    }
  }
}

// The refusal for an unset TERM, with its accent as the locale allows.
TEST(CommandLine, TermRefusalWritesTheAccentAsTheLocaleAllows) {
  const struct {
    std::optional<std::string> locale;
    const char* says;
  } rows[] = {{std::nullopt, "la variabile TERM non \xC3\xA8 impostata\r\n"},
              {"C", "la variabile TERM non e' impostata\r\n"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.says);
    pty_harness::Options options = Calendario({}, row.locale);
    pty_harness::SetVariable(options.env, "TERM", std::nullopt);
    pty_harness::PtyProgram program(options);
    EXPECT_EQ(program.WaitForExit().ShellStatus(), 1);
    EXPECT_TRUE(program.Output().ends_with(row.says)) << program.Output();
  }
}

}  // namespace

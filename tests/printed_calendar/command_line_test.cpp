// calendario's command line as a shell runs it: --help and --version, the printed month, year
// and day on stdout without a terminal (in a pipe, with TERM unset or dumb), every refused
// input with its one line on stderr and status 2, a failed write on stdout with status 1, and
// on a terminal the same answers with nothing sent to it, or the screen with the options.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "test_kit/local_date.h"
#include "test_kit/pty_harness.h"
#include "test_kit/screen_dump.h"

namespace {

// Exit status expected for each refused command line. Scripts can tell it apart from kWriteError,
// where the request was good but its answer could not be delivered.
constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

// Expected after the version line where the locale is UTF-8. The accented letter is spelled as its
// two bytes, C3 A8, so the comparison does not depend on how the compiler reads this source. The
// space after the escape also matters: a hex escape swallows every hex digit that follows it.
const std::string kLicence =
    "Copyright (c) 2026 gli autori di calendario\n"
    "Licenza MIT: \xC3\xA8 software libero, senza alcuna garanzia.\n";  // UTF-8 "è"
// The same notice for a locale without UTF-8, where the accented e becomes a plain e followed by
// an apostrophe. The two texts differ in that one word, so an edit to one has to be made in the
// other as well.
const std::string kLicencePlain =
    "Copyright (c) 2026 gli autori di calendario\n"
    "Licenza MIT: e' software libero, senza alcuna garanzia.\n";
// Tail of the refusals that send the user to the help. It starts with its own space, so rows
// append it directly to the message. Rows without it expect a message that ends there: the run's
// stderr is compared whole, so a hint added to or dropped from a message fails its row.
const std::string kHint = " (per l'uso: calendario --help)";
const std::string kCountsFromThree =
    "data romana non valida: i giorni si contano da III in su (il giorno prima si scrive prid, "
    "il giorno stesso senza numero)";

using Variables = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Builds the launch options that both ways of running the program take: RunWithoutTerminal for
// pipes and PtyProgram for a terminal. A variable whose value is nullopt is meant to be absent,
// which differs from one set to an empty string; the tests use both. Rows that pass no variables
// still expect UTF-8 accents, so they lean on the harness's starting environment being a UTF-8
// one.
pty_harness::Options Calendario(const std::vector<std::string>& args,
                                const Variables& variables = {}) {
  pty_harness::Options options;
  options.path = CALENDARIO_BINARY;
  options.args = args;
  // The given variables are laid over the environment that Options starts with, in the order
  // listed. Whatever a test leaves out keeps the harness's value, so a test that depends on a
  // variable has to name it.
  for (const auto& [name, value] : variables) {
    pty_harness::SetVariable(options.env, name, value);
  }
  return options;
}

// Runs calendario in a pipe and expects it to succeed: status 0 and nothing on stderr.
pty_harness::PipedRun Succeeded(const std::vector<std::string>& args, const Variables& variables) {
  // The checks are EXPECT and not ASSERT, because the function returns a value and the caller
  // still compares the output after a failure here. The caller's SCOPED_TRACE tells which row it
  // was.
  const pty_harness::PipedRun run = pty_harness::RunWithoutTerminal(Calendario(args, variables));
  // Checked apart from the code, since a process ended by a signal has no exit code of its own and
  // a 0 there would prove nothing.
  EXPECT_TRUE(run.status.exited);
  EXPECT_EQ(run.status.code, 0);
  EXPECT_EQ(run.err, "");
  return run;
}

// Counts the bytes that start a character, that is those whose top two bits are not 10.
// "gioved\xC3\xAC" has eight bytes and gives 7: six letters, then C3 counts and AC does not. This
// equals the width on screen only while each character takes one column; combining or double-width
// characters would be miscounted.
std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;  // UTF-8 continuation bytes take no column
  for (const char byte : line) {
    columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
  }
  return columns;
}

// Each row either gives the whole of stdout or leaves it as nullopt to get the checks on the usage
// text. The row with words and a bad CALENDARIO_RIFORMA holds the rule that a request for help is
// answered before the date and the environment are judged. A misspelled option beside --help is
// still refused, as the row with "--helpp" in the refusals test shows.
TEST(CommandLine, HelpAndVersionAnswerOnStdout) {
  const std::string version = std::string("calendario ") + CALENDARIO_VERSION + "\n";
  const struct {
    const char* label;
    std::vector<std::string> args;
    Variables variables;
    std::optional<std::string> out;  // all of stdout, or nullopt for the usage
  } rows[] = {
      {"--help", {"--help"}, {}, std::nullopt},
      {"-h", {"-h"}, {}, std::nullopt},
      {"--help in the C locale", {"--help"}, {{"LC_ALL", "C"}}, std::nullopt},
      {"--help with words and a bad reform variable",
       {"ott", "--help"},
       {{"CALENDARIO_RIFORMA", "XX"}},
       std::nullopt},
      {"--version", {"--version"}, {}, version + kLicence},
      {"--version in the C locale", {"--version"}, {{"LC_ALL", "C"}}, version + kLicencePlain},
      {"the first request decides", {"--version", "--help"}, {}, version + kLicence},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const pty_harness::PipedRun run = Succeeded(row.args, row.variables);
    // The version rows end here with an exact comparison. The usage is checked by its parts
    // instead, so that rewording a line does not mean rewriting a full copy of the text.
    if (row.out) {
      EXPECT_EQ(run.out, *row.out);
      continue;
    }
    // The usage: every form with an example, the options and the reform's countries, the keys
    // in one line, where the manual is; nothing as wide as a terminal.
    EXPECT_TRUE(
        run.out.starts_with("Uso: calendario [OPZIONI]\n"
                            "     calendario [OPZIONI] MESE ANNO [EPOCA]\n"
                            "     calendario [OPZIONI] ANNO [EPOCA]\n"
                            "     calendario [OPZIONI] GIORNO MESE ANNO [EPOCA]\n"))
        << run.out;
    for (const char* part :
         {"\n  calendario ott 1582 ",
          "\n  calendario 1582 ",
          "\n  calendario 44 A ",
          "\n  calendario 4 10 1582 ",
          "\n  -m, --lunedi ",
          "\n  --riforma R ",
          "CALENDARIO_RIFORMA",
          " GB US        2 settembre 1752, poi 14 settembre 1752\n",
          "\n  --   ",
          "\nTasti: Invio",
          " Canc e Backspace ",
          "fiorentino (dal 25\n                 marzo successivo), pisano (dal 25 marzo "
          "precedente)",
          "\n  --gg N         il giorno con numero giuliano N,",
          "\n  --stile S ",
          "\n  --gg N ",
          "\n  calendario VIII kal feb 1266\n",
          "\n     calendario [OPZIONI] [a.d.] [N|prid] kal|non|id MESE ANNO [EPOCA]\n",
          "\n  -w, --settimane\n",
          "iniziano allora di luned",
          "\n  -3   ",
          "senza il mese fuori dall'intervallo)\n",
          "\n  -1   ",
          "-m3w",
          "--rif",
          "video inverso"}) {
      // Parts that begin with a newline are also pinned to the start of a line, so an option
      // mentioned in the middle of a sentence does not pass for its entry in the list. The whole
      // text is printed on failure, as a part may be absent or only spaced differently.
      EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
    }
    // natività is listed as it is taken: without UTF-8 only as nativita, never "nativita'".
    EXPECT_NE(run.out.find("nativita (dal 25 dicembre)"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("nativita'"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("man calendario\n")) << run.out;
    // The expected character set is read off the row itself: a row counts as non-UTF-8 when its
    // first variable is called LC_ALL, whatever the value. A new row has to keep to this, so
    // LC_ALL must come first and must name a locale without UTF-8.
    const bool utf8 = row.variables.empty() || row.variables[0].first != "LC_ALL";
    // Works in both directions: in UTF-8 the accented letter must occur at least once, and
    // elsewhere its bytes must not occur at all.
    EXPECT_EQ(run.out.find("\xC3\xA8") != std::string::npos, utf8) << run.out;
    // Walks the text line by line, with lineStart on the first byte and end on the newline. The
    // update moves lineStart first, because the next search begins from it. Text after the last
    // newline would go unmeasured, but the check above that the output ends with "man
    // calendario\n" leaves none.
    std::size_t lineStart = 0;
    for (std::size_t end = run.out.find('\n'); end != std::string::npos;
         lineStart = end + 1, end = run.out.find('\n', lineStart)) {
      // Measured in columns and not bytes, or a line with accents would look longer than it is.
      // The limit of 79 leaves the last column of an 80-column terminal free.
      EXPECT_LT(Columns(run.out.substr(lineStart, end - lineStart)), 80u)
          << run.out.substr(lineStart, end - lineStart);
    }
  }
}

// The printed forms in a pipe, with no terminal and TERM unset (or dumb): stdout is the
// printed text and nothing else, the same as the library prints.
TEST(CommandLine, PrintsInAPipeWithoutATerminal) {
  // Rows that change another variable repeat the TERM entry, because a row's list replaces this
  // one and is not merged with it.
  const Variables noTerm = {{"TERM", std::nullopt}};
  const struct {
    const char* label;
    std::vector<std::string> args;
    Variables variables;
    std::string golden;
  } rows[] = {
      {"a month by its abbreviation", {"ott", "1582"}, noTerm, "printed_october_1582"},
      {"a month by its number, capitals, TERM dumb",
       {"10", "1582", "D"},
       {{"TERM", "dumb"}},
       "printed_october_1582"},
      {"the abbreviation in capitals, after --",
       {"--", "OTT", "1582"},
       noTerm,
       "printed_october_1582"},
      {"ASCII outside UTF-8",
       {"10", "1582"},
       {{"TERM", std::nullopt}, {"LC_ALL", "C"}},
       "printed_october_1582_ascii"},
      {"the first month of the range",
       {"gen", "4713", "a"},
       {{"TERM", std::nullopt}, {"LC_ALL", "C"}},
       "printed_january_4713_bc_ascii"},
      {"the last month of the range", {"dic", "3000"}, noTerm, "printed_december_3000"},
      // -3 at the ends of the range leaves out the month outside it.
      {"-3 in the first month of the range",
       {"-3", "gen", "4713", "A"},
       noTerm,
       "printed_three_months_january_4713_bc"},
      {"-3 in the last month of the range",
       {"-m3", "dic", "3000"},
       noTerm,
       "printed_three_months_december_3000_monday"},
      {"weeks from Monday", {"ott", "1582", "-m"}, noTerm, "printed_october_1582_monday"},
      {"--lunedi", {"--lunedi", "ott", "1582"}, noTerm, "printed_october_1582_monday"},
      {"a year", {"1582"}, noTerm, "printed_year_1582"},
      {"a year before Christ, Monday first, ASCII",
       {"-m", "44", "A"},
       {{"TERM", std::nullopt}, {"LC_ALL", "C"}},
       "printed_year_44_bc_monday_ascii"},
      {"--riforma R", {"--riforma", "GB", "set", "1752"}, noTerm, "printed_september_1752_gb"},
      {"--riforma=R", {"--riforma=ru", "2", "1918"}, noTerm, "printed_february_1918_ru"},
      {"the reform from the environment",
       {"set", "1752"},
       {{"TERM", std::nullopt}, {"CALENDARIO_RIFORMA", "GB"}},
       "printed_september_1752_gb"},
      {"the option over the environment",
       {"--riforma", "IT", "ott", "1582"},
       {{"TERM", std::nullopt}, {"CALENDARIO_RIFORMA", "GB"}},
       "printed_october_1582"},
      {"an empty variable counts as unset",
       {"ott", "1582"},
       {{"TERM", std::nullopt}, {"CALENDARIO_RIFORMA", ""}},
       "printed_october_1582"},
  };
  // Several rows name the same golden file on purpose, since that is how they show two spellings
  // to be equal. Five of them expect printed_october_1582: the abbreviation, the number with an
  // era, the capitals after "--", the IT option over a GB variable, and the empty variable.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const pty_harness::PipedRun run = Succeeded(row.args, row.variables);
    // Byte for byte, so trailing blanks and the final newline count too.
    EXPECT_EQ(run.out, test_support::GoldenFile(row.golden));
  }
}

// Both days sit on a reform, where the numbers are easiest to get wrong. 4 October 1582 is the
// last Julian day: day number 2299160, with 15 October following as 2299161, and ten days behind
// its Gregorian name, the 14th. 14 February 1918 with the RU reform is day 32 of its year, not 45,
// because the 1st to the 13th were dropped and it comes straight after 31 January. Both years have
// two Sunday letters for the same reason.
TEST(CommandLine, PrintsADayWithItsAccentsAsTheLocaleAllows) {
  const struct {
    std::vector<std::string> args;
    std::optional<std::string> locale;
    std::string out;
  } rows[] = {
      {{"4", "ott", "1582"},
       std::nullopt,
       "gioved\xC3\xAC 4 ottobre 1582 d.C.\nCalendario in vigore: giuliano\nGiorno giuliano: "
       "2299160\nGiorno dell'anno: 277\n14 ottobre 1582 nel calendario gregoriano\n"
       "Settimana ISO: 1582-W41 (calcolata sulla data gregoriana prolettica)\nData romana: a.d. IV "
       "Non. "
       "Oct.\nIndizioni: romana X, greca XI, bedana XI\nStile comune: 1582 d.C.\nStile "
       "della Nativit\xC3\xA0: 1582 d.C.\nStile fiorentino: 1582 d.C.\nStile pisano: 1583 "
       "d.C.\nStile "
       "veneto: 1582 d.C.\nStile bizantino: 1583 d.C.\nLettere domenicali: G, poi C\nNumero d'oro: "
       "6\n"},
      {{"--riforma", "RU", "14", "2", "1918"},
       "C",
       "giovedi' 14 febbraio 1918 d.C.\nCalendario in vigore: gregoriano\nGiorno giuliano: "
       "2421639\nGiorno dell'anno: 32\n1 febbraio 1918 nel calendario giuliano\nSettimana ISO: "
       "1918-W07\nData romana: a.d. XVI Kal. Mart.\nIndizioni: romana I, greca I, bedana "
       "I\nStile comune: 1918 d.C.\nStile della Nativita': 1918 d.C.\nStile fiorentino: 1917 "
       "d.C.\nStile pisano: 1918 d.C.\nStile veneto: 1917 d.C.\nStile bizantino: 1918 "
       "d.C.\nLettere domenicali: G, poi F\nNumero d'oro: 19\n"},
  };
  for (const auto& row : rows) {
    // The rows have no label, so the expected text itself marks which one failed.
    SCOPED_TRACE(row.out);
    // A nullopt locale leaves LC_ALL unset, and the character set then comes from the rest of the
    // harness's environment. With "C" every accent in the output must turn into an apostrophe.
    const pty_harness::PipedRun run =
        Succeeded(row.args, {{"TERM", std::nullopt}, {"LC_ALL", row.locale}});
    EXPECT_EQ(run.out, row.out);
  }
}

// A day written as a document writes it prints the same as the day in modern words.
TEST(CommandLine, TheDocumentFormsPrintTheDayTheyName) {
  const Variables noTerm = {{"TERM", std::nullopt}};
  // Each row pairs a written form with the modern one it must equal. The Florentine year began on
  // 25 March, so 26 February 1265 still belongs to the year that began in March 1265 and falls in
  // 1266. The Pisan year ran one ahead from 25 March, so 1 October 1127 is in 1126. Roman counts
  // include both ends: VIII before the kalends of February goes back seven days from 1 February,
  // to 25 January.
  const struct {
    std::vector<std::string> written;
    std::vector<std::string> modern;
  } rows[] = {
      {{"--stile", "fiorentino", "26", "feb", "1265"}, {"26", "feb", "1266"}},
      {{"--stile=pisano", "1", "ott", "1127"}, {"1", "ott", "1126"}},
      {{"--stile", "NATIVITA", "25", "12", "1301"}, {"25", "dic", "1300"}},
      {{"--stile", "della Natività", "25", "12", "1301"}, {"25", "dic", "1300"}},
      {{"--stile", "fiorentino", "11", "feb", "1731", "--riforma", "GB"},
       {"--riforma", "GB", "11", "feb", "1732"}},
      {{"VIII", "kal", "feb", "1266"}, {"25", "gen", "1266"}},
      {{"a.d.", "VIII", "Kal.", "Ian.", "1266"}, {"25", "dic", "1266"}},
      {{"ID", "MAR", "44", "A"}, {"15", "mar", "44", "A"}},
      {{"prid", "non", "quint", "45", "a"}, {"6", "lug", "45", "A"}},
      {{"--stile", "pisano", "kal", "oct", "1127"}, {"1", "ott", "1126"}},
      {{"a.d.", "bis", "VI", "kal", "mart", "1300"}, {"25", "feb", "1300"}},
      // The medieval numerals, and the Latin words after a count.
      {{"IIII", "kal", "feb", "2000"}, {"29", "gen", "2000"}},
      {{"VIIII", "kal", "feb", "2000"}, {"24", "gen", "2000"}},
      {{"iiij", "kal", "feb", "2000"}, {"29", "gen", "2000"}},
      {{"viij", "Kal.", "feb", "2000"}, {"25", "gen", "2000"}},
      {{"a.d.", "XIIII", "kal", "feb", "2000"}, {"19", "gen", "2000"}},
      {{"VIII", "kalendas", "feb", "1266"}, {"25", "gen", "1266"}},
      {{"kalendis", "oct", "1127"}, {"1", "ott", "1127"}},
      {{"III", "nonas", "apr", "2000"}, {"3", "apr", "2000"}},
      {{"prid", "nonis", "apr", "2000"}, {"4", "apr", "2000"}},
      {{"a.d.", "iiij", "idus", "sept", "2000"}, {"10", "set", "2000"}},
      {{"idibus", "mart", "44", "a"}, {"15", "mar", "44", "A"}},
      {{"--gg", "2299161"}, {"15", "ott", "1582"}},
      {{"--gg=0"}, {"1", "gen", "4713", "A"}},
      {{"--riforma", "GB", "--gg", "2361222"}, {"--riforma", "GB", "14", "set", "1752"}},
  };
  for (const auto& row : rows) {
    // Each argument gets its own brackets, so a single argument with a space in it, such as the
    // style "della Natività", can be told from two arguments.
    std::string label;
    for (const std::string& word : row.written) {
      label += "[" + word + "]";
    }
    SCOPED_TRACE(label);
    // The expected text comes from the program itself, run with the modern words, so no golden
    // file is needed for each row. Every row therefore starts the program twice.
    const std::string expected = Succeeded(row.modern, noTerm).out;
    EXPECT_EQ(Succeeded(row.written, noTerm).out, expected);
    // Two runs of one program can agree and both be something else, such as a month. The Roman
    // date line is part of a day's print, so finding it shows that a day was printed.
    EXPECT_NE(expected.find("Data romana: "), std::string::npos);
  }
}

// The character set comes from the first of LC_ALL, LC_CTYPE and LANG that is set, by its name
// where it names one (even a locale this machine lacks), by the locale itself otherwise.
TEST(CommandLine, TheLocaleNamesTheCharacterSet) {
  // A row sets only the variables it is about. The LANG the harness starts with is replaced where
  // the row names LANG and otherwise stays below LC_CTYPE and LC_ALL, which is why the last row
  // has to unset it explicitly. An empty LC_ALL must not count as set, or the C.UTF-8 in LANG
  // would lose its effect.
  const struct {
    const char* label;
    Variables variables;
    bool utf8;
  } rows[] = {
      {"LANG C.UTF-8", {{"LANG", "C.UTF-8"}}, true},
      {"a UTF-8 locale that is not installed", {{"LANG", "it_IT.UTF-8"}}, true},
      {"utf8 in small letters", {{"LANG", "C.utf8"}}, true},
      {"LC_CTYPE over LANG", {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}}, false},
      {"LC_ALL over LC_CTYPE", {{"LC_CTYPE", "C.UTF-8"}, {"LC_ALL", "POSIX"}}, false},
      {"an empty LC_ALL is passed over", {{"LANG", "C.UTF-8"}, {"LC_ALL", ""}}, true},
      {"a name without a character set, not installed", {{"LANG", "it_IT"}}, false},
      {"no locale at all", {{"LANG", std::nullopt}}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const pty_harness::PipedRun run = Succeeded({"4", "10", "1582"}, row.variables);
    // The start of the output is enough to decide. 4 October 1582 was a Thursday, and the Italian
    // name of that day ends in an accented letter, so it reads one way in UTF-8 and with an
    // apostrophe otherwise.
    EXPECT_TRUE(run.out.starts_with(row.utf8 ? "gioved\xC3\xAC 4" : "giovedi' 4")) << run.out;
  }
}

// The options and month words as the rest of the system spells them: letters together after one
// "-", any unambiguous beginning of a long name, a value after "=" or in the next argument,
// options before, between and after the words up to "--", and a month by its whole name.
TEST(CommandLine, TakesEverySpellingOfTheOptionsAndMonths) {
  const Variables noTerm = {{"TERM", std::nullopt}};
  // The rows lean on four golden files, and what varies is how the request is spelled. With
  // --riforma given twice the last one counts, so IT followed by RU prints the Russian February of
  // 1918. The forms "--l" and "--r" hold only while no other long option begins with the same
  // letter; adding one would make them ambiguous and fail these rows.
  const struct {
    std::vector<std::string> args;
    std::string golden;
  } rows[] = {
      {{"-m", "ott", "1582"}, "printed_october_1582_monday"},
      {{"--lun", "ott", "1582"}, "printed_october_1582_monday"},
      {{"--l", "ott", "1582"}, "printed_october_1582_monday"},
      {{"ott", "--lunedi", "1582"}, "printed_october_1582_monday"},
      {{"ottobre", "1582", "-m"}, "printed_october_1582_monday"},
      {{"Ottobre", "-m", "1582", "--"}, "printed_october_1582_monday"},
      {{"OTTOBRE", "1582", "D", "-m"}, "printed_october_1582_monday"},
      {{"oTt", "1582"}, "printed_october_1582"},
      {{"--riforma", "GB", "set", "1752"}, "printed_september_1752_gb"},
      {{"--riforma=GB", "settembre", "1752"}, "printed_september_1752_gb"},
      {{"--rif", "GB", "Settembre", "1752"}, "printed_september_1752_gb"},
      {{"--r=gb", "9", "1752"}, "printed_september_1752_gb"},
      {{"set", "1752", "--riforma", "GB"}, "printed_september_1752_gb"},
      {{"--riforma", "IT", "--riforma", "RU", "feb", "1918"}, "printed_february_1918_ru"},
      {{"-m", "--", "ott", "1582"}, "printed_october_1582_monday"},
  };
  for (const auto& row : rows) {
    std::string label;
    for (const std::string& arg : row.args) {
      label += "[" + arg + "]";
    }
    SCOPED_TRACE(label);
    const pty_harness::PipedRun run = Succeeded(row.args, noTerm);
    EXPECT_EQ(run.out, test_support::GoldenFile(row.golden));
  }
  // The h is found wherever it stands among joined letters, before or after the m, and the date
  // that follows does not turn the request into a calendar.
  for (const char* help : {"-h", "-mh", "--he", "--help", "-hm"}) {
    SCOPED_TRACE(help);
    EXPECT_TRUE(Succeeded({help, "ott", "1582"}, noTerm).out.starts_with("Uso: calendario"));
  }
  // Only the beginning is compared, as the version test already checks the full text.
  EXPECT_TRUE(Succeeded({"--vers"}, noTerm).out.starts_with("calendario "));
}

// Without a date, where standard input or output is not a terminal, and with -1 or -3 alone:
// this month by the local clock, boxed, or with its neighbours; -3 and -1 take a month too,
// the last of them counting.
TEST(CommandLine, PrintsThisMonthWithoutADate) {
  const test_support::FormDate today = test_support::TodaysFormDate();
  const Variables noTerm = {{"TERM", std::nullopt}};
  // The same month asked for by name serves as the expected text, because the output changes with
  // the day the test runs and no golden file could hold it. In a pipe today is not marked, so the
  // two forms can be compared directly.
  const std::string month = Succeeded({today.month, today.year}, noTerm).out;
  const std::string three = Succeeded({"-3", today.month, today.year}, noTerm).out;
  // The out member is a reference to one of the two strings above, which outlive the table. In the
  // row "-31" the two letters are read in order as -3 and then -1, so the last one wins and a
  // single month is expected.
  const struct {
    const char* label;
    std::vector<std::string> args;
    const std::string& out;
  } rows[] = {
      {"no date in a pipe", {}, month},
      {"only options in a pipe", {"--riforma", "IT"}, month},
      {"-1", {"-1"}, month},
      {"-3", {"-3"}, three},
      {"-1 then -3", {"-1", "-3"}, three},
      {"-31", {"-31"}, month},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(Succeeded(row.args, noTerm).out, row.out);
  }
  // With a fixed date the output no longer depends on the clock, so golden files serve from here
  // on. They cover -1 and -3 with a month, and the week numbers in a single month, in three months
  // and in a whole year.
  EXPECT_EQ(Succeeded({"-1", "ott", "1582"}, noTerm).out,
            test_support::GoldenFile("printed_october_1582"));
  EXPECT_EQ(Succeeded({"-3", "ottobre", "1582"}, noTerm).out,
            test_support::GoldenFile("printed_three_months_october_1582"));
  EXPECT_EQ(Succeeded({"dic", "2020", "-w"}, noTerm).out,
            test_support::GoldenFile("printed_december_2020_weeks"));
  EXPECT_EQ(Succeeded({"--settimane", "-3", "dic", "2024"}, noTerm).out,
            test_support::GoldenFile("printed_three_months_december_2024_weeks"));
  EXPECT_EQ(Succeeded({"-w", "2024"}, noTerm).out,
            test_support::GoldenFile("printed_year_2024_weeks"));
}

// Today in reverse video, as the terminal's description writes it (xterm-256color: rev and
// sgr0), in a boxed month, three months and a year, on a terminal only: never in a pipe, nor
// on a terminal whose description lacks reverse video.
TEST(CommandLine, MarksTodayOnATerminalOnly) {
  const test_support::FormDate today = test_support::TodaysFormDate();
  // The day starts at the fourth character, after two digits of the month and a dash, and takes
  // two characters.
  const std::string day = test_support::LocalDate().substr(3, 2);  // mm-dd-yyyy
  // The calendar right-aligns its numbers in two columns, so a leading zero becomes a blank: "05"
  // is looked for as " 5", while "15" stays as it is.
  const std::string shown = day[0] == '0' ? " " + day.substr(1) : day;
  // The blank of a one-digit day lies inside the mark, so the highlight has the same width on
  // every day of the month.
  const std::string mark = "\x1b[7m" + shown + "\x1b(B\x1b[m";
  // Each request shows today exactly once: alone, between its neighbours, within its year, and
  // beside the week numbers. A date without today in it would leave nothing to find.
  const std::vector<std::vector<std::string>> requests = {
      {"-1"}, {"-3"}, {today.year}, {"-w", today.month, today.year}};
  for (const auto& args : requests) {
    SCOPED_TRACE(args[0]);
    pty_harness::Options options = Calendario(args);
    options.rows = 60;  // the whole year stays in sight
    pty_harness::PtyProgram program(options);
    EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
    const std::string& output = program.Output();
    const std::size_t at = output.find(mark);
    // This has to stop the test, since the next line computes a position from at, which would be
    // meaningless with no mark found.
    ASSERT_NE(at, std::string::npos) << output;
    // No escape byte may follow the mark, which excludes both a second highlight and any other
    // control sequence after it.
    EXPECT_EQ(output.find('\x1b', at + mark.size()), std::string::npos) << "one mark only";
    // The bytes have been checked, and now the cells as the terminal shows them. Exactly two
    // reversed cells mean that the highlight was switched off right after the number and did not
    // run on into the rest of the line.
    int marked = 0;
    for (int row = 1; row <= program.Rows(); ++row) {
      for (int column = 1; column <= program.Columns(); ++column) {
        marked += program.Cell(row, column).reverse ? 1 : 0;
      }
    }
    EXPECT_EQ(marked, 2) << "the two columns of today's number";
    // The same arguments without a terminal, where an escape sequence would end up as stray bytes
    // in a file or in the next program's input.
    EXPECT_EQ(Succeeded(args, {}).out.find('\x1b'), std::string::npos) << "not in a pipe";
    pty_harness::PtyProgram dumb(Calendario(args, {{"TERM", "dumb"}}));
    EXPECT_EQ(dumb.WaitForExit().ShellStatus(), 0);
    EXPECT_EQ(dumb.Output().find('\x1b'), std::string::npos) << "no reverse video in dumb";
  }
}

// Every kind of bad input: one line on stderr that names the word and why, status 2, nothing
// on stdout.
TEST(CommandLine, RefusesBadInputByNameWithStatusTwo) {
  // A row leaves out the "calendario: " that every refusal begins with. The wording depends on the
  // cause. With the reform at 3000-03-01 the month of February 3000 ends on the 8th; the 29th is a
  // date the reform dropped, so it "does not exist", while the 30th is in neither calendar and is
  // an invalid day. A quoted word is cut after 40 characters: the rows with 41 are the shortest
  // that must be cut, with an ellipsis in UTF-8 and three dots elsewhere.
  const struct {
    std::vector<std::string> args;
    Variables variables;
    std::string err;  // after "calendario: "
  } rows[] = {
      {{"xyz", "1582"},
       {},
       "mese non riconosciuto \"xyz\": gen feb mar apr mag giu lug ago set ott nov dic, il nome "
       "intero o da 1 a 12"},
      {{"13", "1582"},
       {},
       "mese non riconosciuto \"13\": gen feb mar apr mag giu lug ago set ott nov dic, il nome "
       "intero o da 1 a 12"},
      {{"ottob", "1582"},
       {},
       "mese non riconosciuto \"ottob\": gen feb mar apr mag giu lug ago set ott nov dic, il "
       "nome intero o da 1 a 12"},
      {{"0"}, {}, "anno non valido \"0\": l'anno 0 non esiste (1 a.C. si scrive 1 A)"},
      {{"ott", "0", "A"}, {}, "anno non valido \"0\": l'anno 0 non esiste (1 a.C. si scrive 1 A)"},
      {{"3001"}, {}, "anno fuori dall'intervallo \"3001\": con l'epoca D va da 1 a 3000"},
      {{"gen", "4714", "A"},
       {},
       "anno fuori dall'intervallo \"4714\": con l'epoca A va da 1 a 4713"},
      {{"99999999999999999999"},
       {},
       "anno fuori dall'intervallo \"99999999999999999999\": con l'epoca D va da 1 a 3000"},
      {{"foo"},
       {},
       "anno non valido \"foo\": si scrive in cifre, da 1 a 3000 d.C. o da 1 a 4713 a.C."},
      {{""}, {}, "anno non valido \"\": si scrive in cifre, da 1 a 3000 d.C. o da 1 a 4713 a.C."},
      {{"ott", "15x"},
       {},
       "anno non valido \"15x\": si scrive in cifre, da 1 a 3000 d.C. o da 1 a 4713 a.C."},
      {{"4", "ott", "xyz"},
       {},
       "anno non valido \"xyz\": si scrive in cifre, da 1 a 3000 d.C. o da 1 a 4713 a.C."},
      {{"Ottobre", "x1582"},
       {},
       "anno non valido \"x1582\": si scrive in cifre, da 1 a 3000 d.C. o da 1 a 4713 a.C."},
      // A word in the era's place after a year stays a bad era, after digits too.
      {{"4", "10", "xyz"}, {}, "epoca non valida \"xyz\": A (a.C.) o D (d.C.)"},
      {{"31", "4", "2024"}, {}, "giorno non valido \"31\": aprile 2024 d.C. finisce il 30"},
      {{"29", "feb", "1900"}, {}, "giorno non valido \"29\": febbraio 1900 d.C. finisce il 28"},
      {{"0", "5", "2024"}, {}, "giorno non valido \"0\": deve essere un numero da 1 a 31"},
      {{"32", "5", "2024"}, {}, "giorno non valido \"32\": deve essere un numero da 1 a 31"},
      {{"10", "ott", "1582"}, {}, "il 10 ottobre 1582 d.C. non esiste: al 4 ottobre segue il 15"},
      // 8 and 11 take the elided article: "l'8", "all'8", "l'11".
      {{"8", "ott", "1582"}, {}, "l'8 ottobre 1582 d.C. non esiste: al 4 ottobre segue il 15"},
      {{"11", "ott", "1582"}, {}, "l'11 ottobre 1582 d.C. non esiste: al 4 ottobre segue il 15"},
      {{"--riforma", "1600-01-19", "12", "1", "1600"},
       {},
       "il 12 gennaio 1600 d.C. non esiste: all'8 gennaio segue il 19"},
      {{"--riforma", "1700-03-11", "5", "3", "1700"},
       {},
       "il 5 marzo 1700 d.C. non esiste: al 28 febbraio segue l'11 marzo"},
      {{"5", "2", "1918"},
       {{"CALENDARIO_RIFORMA", "RU"}},
       "il 5 febbraio 1918 d.C. non esiste: al 31 gennaio segue il 14 febbraio"},
      {{"--riforma", "1583-01-05", "2", "1", "1583"},
       {},
       "il 2 gennaio 1583 d.C. non esiste: al 25 dicembre 1582 d.C. segue il 5 gennaio 1583 "
       "d.C."},
      // A 29 February only the Julian calendar has, among the dates a reform dropped.
      {{"--riforma", "DE", "29", "feb", "1700"},
       {},
       "il 29 febbraio 1700 d.C. non esiste: al 18 febbraio segue il 1\xC2\xBA marzo"},
      {{"--riforma", "1800-03-12", "29", "2", "1800"},
       {},
       "il 29 febbraio 1800 d.C. non esiste: al 28 febbraio segue il 12 marzo"},
      {{"--riforma", "3000-03-01", "29", "2", "3000"},
       {},
       "il 29 febbraio 3000 d.C. non esiste: all'8 febbraio segue il 1\xC2\xBA marzo"},
      {{"--riforma", "3000-03-01", "30", "2", "3000"},
       {},
       "giorno non valido \"30\": febbraio 3000 d.C. finisce l'8"},
      {{"-3", "2025"}, {}, "-3 accetta solo un mese con il suo anno, o nessuna data" + kHint},
      {{"-1", "4", "ott", "1582"},
       {},
       "-1 accetta solo un mese con il suo anno, o nessuna data" + kHint},
      {{"-3", "--gg", "5"}, {}, "-3 accetta solo un mese con il suo anno, o nessuna data" + kHint},
      {{"--gg=5", "-1"}, {}, "-1 accetta solo un mese con il suo anno, o nessuna data" + kHint},
      {{"ott", "1582", "X"}, {}, "epoca non valida \"X\": A (a.C.) o D (d.C.)"},
      // A word's control characters are written out: still one line, nothing for the terminal.
      {{"ott\n1582"},
       {},
       "anno non valido \"ott\\n1582\": si scrive in cifre, da 1 a 3000 d.C. o da 1 a 4713 "
       "a.C."},
      {{"ott", "1582", "\tD\x7f"}, {}, "epoca non valida \"\\tD\\x7f\": A (a.C.) o D (d.C.)"},
      // Bytes that are not UTF-8 and C1 controls are written out too, a long word is cut.
      {{"\xff\xfe", "2025"},
       {},
       "mese non riconosciuto \"\\xff\\xfe\": gen feb mar apr mag giu lug ago set ott nov dic, il "
       "nome intero o da 1 a 12"},
      {{"ott", "1582",
        "\xc2\x9b"
        "2J"},
       {},
       "epoca non valida \"\\xc2\\x9b2J\": A (a.C.) o D (d.C.)"},
      {{"ott", "1582", "\xc2\x9b"},
       {{"LC_ALL", "C"}},
       "epoca non valida \"\xc2\\x9b\": A (a.C.) o D (d.C.)"},
      {{"ott", "1582", std::string(5000, 'x')},
       {},
       "epoca non valida \"" + std::string(40, 'x') + "\xE2\x80\xA6\": A (a.C.) o D (d.C.)"},
      {{"ott", "1582", std::string(41, 'x')},
       {{"LC_ALL", "C"}},
       "epoca non valida \"" + std::string(40, 'x') + "...\": A (a.C.) o D (d.C.)"},
      {{"--riforma=" + std::string(41, 'y')},
       {},
       "riforma non riconosciuta \"" + std::string(40, 'y') +
           "\xE2\x80\xA6\" (si accettano: IT ES PT PL FR DE DK NO GB US SE FI BG RU RO GR; una "
           "data AAAA-MM-GG dal 1582-10-15 al 3000-12-31; giuliano; gregoriano)"},
      {{"--riforma=G\x1b[2JB"},
       {},
       "riforma non riconosciuta \"G\\x1b[2JB\" (si accettano: IT ES PT PL FR DE DK NO GB US SE "
       "FI BG RU RO GR; una data AAAA-MM-GG dal 1582-10-15 al 3000-12-31; giuliano; gregoriano)"},
      {{"4", "10", "1582", "5"}, {}, "epoca non valida \"5\": A (a.C.) o D (d.C.)"},
      {{"1", "2", "3", "D", "5"}, {}, "troppi argomenti: \"5\" in pi\xC3\xB9" + kHint},
      {{"ott"}, {}, "manca l'anno dopo il mese \"ott\"" + kHint},
      {{"4", "ott"}, {}, "manca l'anno dopo il mese \"ott\"" + kHint},
      {{"ott", "A"}, {}, "manca l'anno dopo il mese \"ott\"" + kHint},
      {{"4", "OTT", "d"}, {}, "manca l'anno dopo il mese \"OTT\"" + kHint},
      {{"-x"}, {}, "opzione non riconosciuta \"-x\"" + kHint},
      {{"--help", "--helpp"}, {}, "opzione non riconosciuta \"--helpp\"" + kHint},
      {{"ott", "1582", "-5"}, {}, "opzione non riconosciuta \"-5\"" + kHint},
      {{"--", "-m"},
       {},
       "anno non valido \"-m\": si scrive in cifre, da 1 a 3000 d.C. o da 1 a 4713 a.C."},
      {{"--riforma"}, {}, "manca il valore di --riforma" + kHint},
      {{"ott", "1582", "--riforma"}, {}, "manca il valore di --riforma" + kHint},
      {{"--lunedi=1", "ott", "1582"}, {}, "l'opzione --lunedi non accetta un valore" + kHint},
      {{"-mx", "ott", "1582"}, {}, "opzione non riconosciuta \"-x\"" + kHint},
      {{"--", "ott", "1582", "-m"}, {}, "epoca non valida \"-m\": A (a.C.) o D (d.C.)"},
      {{"--riforma", "XX", "ott", "1582"},
       {},
       "riforma non riconosciuta \"XX\" (si accettano: IT ES PT PL FR DE DK NO GB US SE FI BG "
       "RU RO GR; una data AAAA-MM-GG dal 1582-10-15 al 3000-12-31; giuliano; gregoriano)"},
      // The dates of old documents: styles, Roman days, Julian day numbers.
      {{"--stile", "senese", "1", "1", "1300"},
       {},
       "stile non riconosciuto \"senese\" (si accettano: comune, nativit\xC3\xA0 o nativita, "
       "fiorentino, pisano, veneto, bizantino)"},
      // Without UTF-8 only the spelling without the accent is listed, as it is taken.
      {{"--stile", "xx", "1", "1", "2000"},
       {{"LANG", "C"}},
       "stile non riconosciuto \"xx\" (si accettano: comune, nativita, fiorentino, pisano, "
       "veneto, bizantino)"},
      {{"--stile=" + std::string(41, 's'), "1", "1", "1300"},
       {},
       "stile non riconosciuto \"" + std::string(40, 's') +
           "\xE2\x80\xA6\" (si accettano: comune, nativit\xC3\xA0 o nativita, fiorentino, "
           "pisano, veneto, bizantino)"},
      {{"--gg", std::string(41, '9')},
       {},
       "giorno giuliano non valido \"" + std::string(40, '9') +
           "\xE2\x80\xA6\": deve essere un numero da 0 a 2817152"},
      {{"--gg", "5", std::string(41, 'x')},
       {},
       "--gg non va con una data: \"" + std::string(40, 'x') + "\xE2\x80\xA6\" in pi\xC3\xB9" +
           kHint},
      {{"--stile"}, {}, "manca il valore di --stile" + kHint},
      {{"--stile", "pisano", "ott", "1127"},
       {},
       "--stile vale solo con un giorno (GIORNO MESE ANNO): l'anno di uno stile sta a cavallo "
       "di due anni comuni"},
      {{"--stile=veneto", "1774"},
       {},
       "--stile vale solo con un giorno (GIORNO MESE ANNO): l'anno di uno stile sta a cavallo "
       "di due anni comuni"},
      {{"--stile", "fiorentino", "1", "gen", "3000"},
       {},
       "anno fuori dall'intervallo: il 1\xC2\xBA gennaio 3000 d.C. nello stile fiorentino cade "
       "nell'anno 3001 d.C. in stile comune, e il calendario va dal 4713 a.C. al 3000 d.C."},
      {{"--stile", "nativita", "25", "dic", "4713", "A"},
       {},
       "anno fuori dall'intervallo: il 25 dicembre 4713 a.C. nello stile della Nativit\xC3\xA0 "
       "cade nell'anno 4714 a.C. in stile comune, e il calendario va dal 4713 a.C. al 3000 d.C."},
      // The year a style writes one past the range may stay past it.
      {{"--stile", "pisano", "1", "gen", "3001"},
       {},
       "anno fuori dall'intervallo: il 1\xC2\xBA gennaio 3001 d.C. nello stile pisano cade "
       "nell'anno 3001 d.C. in stile comune, e il calendario va dal 4713 a.C. al 3000 d.C."},
      {{"--stile", "pisano", "8", "mar", "3001"},
       {},
       "anno fuori dall'intervallo: l'8 marzo 3001 d.C. nello stile pisano cade nell'anno 3001 "
       "d.C. in stile comune, e il calendario va dal 4713 a.C. al 3000 d.C."},
      // A day the month never has is named before the year.
      {{"--stile", "pisano", "30", "feb", "3001"},
       {},
       "giorno non valido \"30\": febbraio 3001 d.C. finisce il 28"},
      {{"--stile", "fiorentino", "31", "apr", "1265"},
       {},
       "giorno non valido \"31\": aprile 1265 d.C. finisce il 30"},
      // 29 February of 1300 fiorentino is in 1301, a common year.
      {{"--stile", "fiorentino", "29", "feb", "1300"},
       {},
       "giorno non valido \"29\": febbraio 1301 d.C. finisce il 28"},
      {{"--stile", "pisano", "1", "gen", "3002"},
       {},
       "anno fuori dall'intervallo \"3002\": con l'epoca D va da 1 a 3001"},
      {{"XX", "kal", "feb", "1266"},
       {},
       "data romana non valida \"XX kal feb\": prima delle calende di febbraio i giorni vanno da "
       "a.d. XIX a prid."},
      {{"VII", "non", "apr", "1266"},
       {},
       "data romana non valida \"VII non apr\": prima delle none d'aprile i giorni vanno da a.d. "
       "IV a prid."},
      {{"IX", "id", "mar", "1266"},
       {},
       "data romana non valida \"IX id mar\": prima delle idi di marzo i giorni vanno da a.d. VIII "
       "a prid."},
      {{"a.d.", "bis", "VI", "kal", "mar", "2001"},
       {},
       "data romana non valida \"a.d. bis VI kal mar\": a.d. bis VI Kal. Mart. c'\xC3\xA8 solo "
       "negli anni bisestili"},
      {{"--riforma", "DE", "a.d.", "bis", "VI", "kal", "mart", "1700"},
       {},
       "il 25 febbraio 1700 d.C. non esiste: al 18 febbraio segue il 1\xC2\xBA marzo"},
      {{"bis", "V", "kal", "mar", "2000"},
       {},
       "data romana non valida \"bis V kal mar\": bis si scrive solo in a.d. bis VI Kal. Mart."},
      {{"non", "oct", "1582"}, {}, "il 7 ottobre 1582 d.C. non esiste: al 4 ottobre segue il 15"},
      {{"IIIII", "kal", "feb", "1266"},
       {},
       "data romana non valida: \"IIIII\" non \xC3\xA8 un numero romano (come VIII) n\xC3\xA9 "
       "prid"},
      {{"VIIII", "non", "apr", "2000"},
       {},
       "data romana non valida \"VIIII non apr\": prima delle none d'aprile i giorni vanno da a.d. "
       "IV a "
       "prid."},
      {{"viiij", "id", "feb", "2000"},
       {},
       "data romana non valida \"viiij id feb\": prima delle idi di febbraio i giorni vanno da "
       "a.d. VIII a "
       "prid."},
      // I and II are no counts: II is prid., the day itself has none.
      {{"II", "kal", "feb", "2000"}, {}, kCountsFromThree},
      {{"I", "non", "mar", "2000"}, {}, kCountsFromThree},
      {{"ij", "kal", "feb", "2000"}, {}, kCountsFromThree},
      {{"a.d.", "II", "id", "mar", "2000"}, {}, kCountsFromThree},
      // Words that start as a Roman day name the word where kal, non or id goes.
      {{"prid", "foo", "feb", "2000"},
       {},
       "data romana non valida: al posto di \"foo\" ci vuole kal, non o id" + kHint},
      {{"a.d.", "VIII", "foo", "feb", "2000"},
       {},
       "data romana non valida: al posto di \"foo\" ci vuole kal, non o id" + kHint},
      {{"VIII", "foo", "feb", "2000"},
       {},
       "data romana non valida: al posto di \"foo\" ci vuole kal, non o id" + kHint},
      {{"VIII", std::string(41, 'x'), "feb", "2000"},
       {},
       "data romana non valida: al posto di \"" + std::string(40, 'x') +
           "\xE2\x80\xA6\" ci vuole kal, non o id" + kHint},
      {{"a.d.", "kal", "feb", "1266"}, {}, kCountsFromThree},
      {{"VIII", "kal"}, {}, "manca il mese dopo \"kal\"" + kHint},
      {{"VIII", "kal", "feb"}, {}, "manca l'anno dopo il mese \"feb\"" + kHint},
      {{"VIII", "kal", "xyz", "1266"},
       {},
       "mese non riconosciuto \"xyz\": gen feb mar apr mag giu lug ago set ott nov dic, o ian "
       "feb mart apr mai iun iul aug sept oct nov dec"},
      {{"VIII", "kal", "feb", "1266", "D", "X"},
       {},
       "troppi argomenti: \"X\" in pi\xC3\xB9" + kHint},
      {{"VIII", "feb", "kal", "1266"},
       {},
       "data romana non valida: al posto di \"feb\" ci vuole kal, non o id" + kHint},
      // Every word of a Roman day that is refused is cut as the others are.
      {{std::string(5000, 'x'), "kal", "feb", "2000"},
       {},
       "data romana non valida: \"" + std::string(40, 'x') +
           "\xE2\x80\xA6\" non \xC3\xA8 un numero romano (come VIII) n\xC3\xA9 prid"},
      {{std::string(41, '9'), "kal", "feb", "2000"},
       {},
       "data romana non valida \"" + std::string(40, '9') +
           "\xE2\x80\xA6 kal feb\": prima delle calende di febbraio i giorni vanno da a.d. XIX a "
           "prid."},
      {{"VIII", "kal", std::string(41, 'x'), "2000"},
       {},
       "mese non riconosciuto \"" + std::string(40, 'x') +
           "\xE2\x80\xA6\": gen feb mar apr mag giu lug ago set ott nov dic, o ian feb mart apr "
           "mai iun iul aug sept oct nov dec"},
      {{"VIII", "kal", "feb", "2000", "D", std::string(41, 'x')},
       {},
       "troppi argomenti: \"" + std::string(40, 'x') + "\xE2\x80\xA6\" in pi\xC3\xB9" + kHint},
      {{"VIII", "kal", "feb", std::string(41, 'x'), "D"},
       {},
       "anno non valido \"" + std::string(40, 'x') +
           "\xE2\x80\xA6\": si scrive in cifre, da 1 a 3000 d.C. o da 1 a 4713 a.C."},
      {{"--gg", "2817153"},
       {},
       "giorno giuliano non valido \"2817153\": deve essere un numero da 0 a 2817152"},
      {{"--gg=-1"}, {}, "giorno giuliano non valido \"-1\": deve essere un numero da 0 a 2817152"},
      {{"--gg", "999999999999"},
       {},
       "giorno giuliano non valido \"999999999999\": deve essere un numero da 0 a 2817152"},
      {{"--gg"}, {}, "manca il valore di --gg" + kHint},
      {{"--gg", "5", "1582"}, {}, "--gg non va con una data: \"1582\" in pi\xC3\xB9" + kHint},
      {{"--stile", "veneto", "--gg", "5"},
       {},
       "--stile non va con --gg: un giorno giuliano non ha un anno scritto in uno stile"},
      {{"ott", "1582"},
       {{"CALENDARIO_RIFORMA", "1500-01-01"}},
       "CALENDARIO_RIFORMA: data della riforma non valida \"1500-01-01\": si scrive AAAA-MM-GG, "
       "un giorno che esiste, dal 1582-10-15 al 3000-12-31"},
      {{"--riforma", "1700-02-29", "ott", "1700"},
       {},
       "data della riforma non valida \"1700-02-29\": si scrive AAAA-MM-GG, un giorno che "
       "esiste, dal 1582-10-15 al 3000-12-31"},
      {{"--riforma=1700-3-1"},
       {},
       "data della riforma non valida \"1700-3-1\": si scrive AAAA-MM-GG, un giorno che "
       "esiste, dal 1582-10-15 al 3000-12-31"},
  };
  // What is written out depends on the locale. In UTF-8 the bytes C2 9B form one control character
  // and both are escaped; in the C locale each byte stands alone, so C2 passes through and only 9B
  // is escaped. The rows for both cases have to be kept in step with each other.
  for (const auto& row : rows) {
    std::string label;
    for (const std::string& arg : row.args) {
      label += "[" + arg + "]";
    }
    SCOPED_TRACE(label);
    // Runs the program directly and not through Succeeded, which would expect status 0 and an
    // empty stderr.
    const pty_harness::PipedRun run =
        pty_harness::RunWithoutTerminal(Calendario(row.args, row.variables));
    EXPECT_TRUE(run.status.exited);
    EXPECT_EQ(run.status.code, kUsageError);
    // A refusal must not leave part of a calendar behind for whoever reads the pipe.
    EXPECT_EQ(run.out, "");
    // Comparing all of stderr also proves that it is a single line: a raw newline copied from the
    // user's word, or a second message, would break the equality.
    EXPECT_EQ(run.err, "calendario: " + row.err + "\n");
  }
}

// This message has no accented letter, so in the C locale it must be the same, byte for byte, as
// the one that the refusals table expects for "-x" in UTF-8.
TEST(CommandLine, RefusalsWriteTheirAccentsAsTheLocaleAllows) {
  const pty_harness::PipedRun run =
      pty_harness::RunWithoutTerminal(Calendario({"-x"}, {{"LC_ALL", "C"}}));
  EXPECT_EQ(run.status.ShellStatus(), kUsageError);
  EXPECT_EQ(run.err,
            "calendario: opzione non riconosciuta \"-x\" (per l'uso: calendario --help)\n");
}

// A write that fails on stdout, whatever the text: one line on stderr and status 1, also for a
// closed pipe, which must not end the process by SIGPIPE.
TEST(CommandLine, AFailedWriteOnStdoutIsReportedWithStatusOne) {
  // Three ways for stdout to fail, each with its own reason in the message: a device with no space
  // left, a pipe whose reader has gone, and a descriptor that is closed from the start.
  const struct {
    pty_harness::StandardOutput where;
    const char* reason;
  } outputs[] = {
      {pty_harness::StandardOutput::kFullDevice,
       "non c'\xC3\xA8 pi\xC3\xB9 spazio sul dispositivo"},
      {pty_harness::StandardOutput::kClosedPipe, "chi legge ha chiuso la pipe"},
      {pty_harness::StandardOutput::kClosed, "\xC3\xA8 chiusa"},
  };
  // One request for each kind of text: a month, a year, a day, the usage and the version. Every
  // one is tried on every kind of broken output, fifteen runs in all, so a text printed by a path
  // that does not check its writes would show up.
  const std::vector<std::vector<std::string>> requests = {
      {"ott", "1582"}, {"1582"}, {"4", "10", "1582"}, {"--help"}, {"--version"}};
  for (const auto& output : outputs) {
    for (const auto& args : requests) {
      SCOPED_TRACE(testing::Message() << output.reason << ": " << args[0]);
      const pty_harness::PipedRun run =
          pty_harness::RunWithoutTerminal(Calendario(args, {{"TERM", std::nullopt}}), output.where);
      // A process killed by SIGPIPE would fail here, and the signal's number is printed to make
      // that plain.
      EXPECT_TRUE(run.status.exited) << "signal " << run.status.signal;
      EXPECT_EQ(run.status.code, kWriteError);
      // The message must be the same whichever text was being written. The std::string at the
      // start is needed because two character pointers cannot be joined with +.
      EXPECT_EQ(run.err, std::string("calendario: impossibile scrivere sull'uscita standard: ") +
                             output.reason + "\n");
    }
  }
}

// On a terminal a refusal and a printed calendar are plain lines: no byte of terminal control,
// and the terminal's modes as they were.
TEST(CommandLine, OnATerminalAnswersWithoutTouchingTheScreen) {
  // A row with nullopt as output checks the status and the state of the terminal but not the text.
  // The row without arguments would open the screen if its reform variable were good, so it shows
  // that the variable is judged before the screen is touched.
  const struct {
    std::vector<std::string> args;
    Variables variables;
    int status;
    std::optional<std::string> output;  // all the terminal shows, when checked
  } rows[] = {
      {{"foo"},
       {},
       kUsageError,
       "calendario: anno non valido \"foo\": si scrive in cifre, da 1 a 3000 d.C. o da 1 a 4713 "
       "a.C.\r\n"},
      {{}, {{"CALENDARIO_RIFORMA", "XX"}}, kUsageError, std::nullopt},
      {{"--help"}, {}, 0, std::nullopt},
      {{"ott", "1582"}, {}, 0, std::nullopt},
  };
  for (const auto& row : rows) {
    // The row without arguments takes the variable's name as its label, since args[0] does not
    // exist there.
    SCOPED_TRACE(row.args.empty() ? "CALENDARIO_RIFORMA" : row.args[0]);
    pty_harness::PtyProgram program(Calendario(row.args, row.variables));
    const pty_harness::ExitStatus status = program.WaitForExit();
    EXPECT_TRUE(status.exited);
    EXPECT_EQ(status.code, row.status);
    const std::string& output = program.Output();
    // The month of 1582 cannot contain today, so even a printed calendar has no reverse video to
    // send and the check holds for every row.
    EXPECT_EQ(output.find('\033'), std::string::npos) << "nothing sent to the terminal";
    // The alternate screen must not be in use, and echo must still be on. A program that had
    // started its screen and not put things back would leave the shell without visible typing.
    EXPECT_FALSE(program.AlternateScreen());
    EXPECT_NE(program.Modes().c_lflag & ECHO, 0u);
    if (row.output) {
      EXPECT_EQ(output, *row.output);
    }
    // The number of arguments picks out the row for October 1582. Another row with two arguments
    // would be compared with that month's golden file too.
    if (row.args.size() == 2) {
      // The printed month as the terminal shows it: the same text, its newlines as CR LF.
      std::string expected;
      // The terminal driver sends a carriage return before each newline, so the golden text is
      // given the same before comparing.
      for (const char character : test_support::GoldenFile("printed_october_1582")) {
        expected += character == '\n' ? std::string("\r\n") : std::string(1, character);
      }
      EXPECT_EQ(output, expected);
    }
  }
}

// The screen takes the options too: weeks from Monday in the grid's heads, the reform on the
// third row.
TEST(CommandLine, TheScreenFollowsTheOptions) {
  // With options but no date on a terminal the program opens its screen instead of printing.
  pty_harness::PtyProgram program(Calendario({"-m", "--riforma", "GB"}));
  // Stops the test if the screen does not settle, as a half-drawn screen would make every check
  // below meaningless.
  ASSERT_TRUE(program.WaitForIdle());
  // The comparison starts at the row's first vertical bar, so whatever stands to its left is not
  // checked, while the blanks to the right of the last bar are. Monday comes first and Sunday
  // last, as -m asks.
  EXPECT_EQ(program.RowText(12).substr(program.RowText(12).find("│")),
            "│Lun │Mar │Mer │Gio │Ven "
            "│Sab │Dom │                       ")
      << program.ScreenText();
  EXPECT_NE(program.RowText(3).find("Giuliano fino al 2 settembre 1752 e gregoriano dal 14."),
            std::string::npos)
      << program.ScreenText();
  // Escape leaves the program, which must then end with status 0. The terminal's state is examined
  // only after the exit, because until then the screen still holds it.
  program.Send("\x1b");
  EXPECT_EQ(program.WaitForExit().ShellStatus(), 0);
  pty_harness::ExpectTerminalRestored(program);
}

// The refusal for an unset TERM, with its accent as the locale allows.
TEST(CommandLine, TermRefusalWritesTheAccentAsTheLocaleAllows) {
  // Without a date the program needs the screen, and so a TERM. The refusal gives status 1 and not
  // kUsageError, since nothing on the command line is at fault.
  const struct {
    std::optional<std::string> locale;
    const char* says;
  } rows[] = {{std::nullopt, "la variabile TERM non \xC3\xA8 impostata\r\n"},
              {"C", "la variabile TERM non e' impostata\r\n"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.says);
    pty_harness::PtyProgram program(
        Calendario({}, {{"TERM", std::nullopt}, {"LC_ALL", row.locale}}));
    EXPECT_EQ(program.WaitForExit().ShellStatus(), 1);
    // Only the end is compared, so the text before it is free to change. The line must still close
    // with a carriage return and newline.
    EXPECT_TRUE(program.Output().ends_with(row.says)) << program.Output();
  }
}

// The refusal for an unknown terminal shows TERM with every byte that would act on the terminal
// written out: it clears nothing, sets no title and breaks no line, in UTF-8 and in a
// single-byte locale alike.
TEST(CommandLine, TheUnknownTerminalLineShowsTermEscaped) {
  // Some literals are split in two, as in "\x9b" followed by "2J". Unsplit, the escape would read
  // the 2 as a third hex digit and become a different character. In the expected texts the doubled
  // backslash stands for a real one: the message shows the characters \x9b and not the byte.
  const struct {
    std::optional<std::string> locale;
    const char* term;
    const char* says;
  } rows[] = {
      {std::nullopt, "\x1b[2J\x1b]0;x\a\nz",
       "terminale \"\\x1b[2J\\x1b]0;x\\x07\\nz\" sconosciuto\r\n"},
      {std::nullopt,
       "a\xc2\x9b"
       "2J\xff",
       "terminale \"a\\xc2\\x9b2J\\xff\" sconosciuto\r\n"},
      {"C",
       "a\x9b"
       "2J",
       "terminale \"a\\x9b2J\" sconosciuto\r\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.says);
    // The bytes reach the program through its environment, so they are not altered by the terminal
    // on the way in.
    pty_harness::PtyProgram program(Calendario({}, {{"TERM", row.term}, {"LC_ALL", row.locale}}));
    EXPECT_EQ(program.WaitForExit().ShellStatus(), 1);
    EXPECT_TRUE(program.Output().ends_with(row.says)) << program.Output();
    // The line above checks only how the output ends, so this one makes sure that no escape byte
    // was sent before the message either.
    EXPECT_EQ(program.Output().find('\x1b'), std::string::npos);
  }
}

}  // namespace

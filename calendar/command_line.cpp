// The command line: --help, -h and --version answered on stdout, any other argument refused on
// stderr. The texts are Italian like the screen's, written in UTF-8 with their accented
// letters where the locale's character set is UTF-8, and with the letter and an apostrophe
// ("e'") elsewhere.
#include "calendar/command_line.h"

#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace calendar {

namespace {

constexpr int kAnswered = 0;
constexpr int kBadArgument = 2;  // a usage error, as other command-line programs report it

constexpr char kUsage[] =
    "Uso: calendario [--help | --version]\n"
    "Calendario perpetuo per il terminale, dal 4713 a.C. al 3000 d.C. Mostra un mese\n"
    "alla volta, scelto nel modulo: mese, anno ed epoca (D = d.C., A = a.C.).\n"
    "Il calendario è giuliano fino al 4 ottobre 1582, gregoriano dal 15 ottobre.\n"
    "Tasti: Invio avanti, Esc indietro (dal mese esce), Sinistra, Destra, Ins, Canc.\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "      --version  mostra la versione e la licenza ed esce\n"
    "Il manuale: man calendario\n";

constexpr char kLicence[] =
    "Copyright (c) 2026 The calendario authors\n"
    "Licenza MIT: è software libero, senza alcuna garanzia.\n";

// The accented letters the texts use, and how they are written without UTF-8.
struct Accented {
  std::string_view utf8;
  std::string_view plain;
};
constexpr Accented kAccented[] = {{"à", "a'"}, {"è", "e'"}, {"é", "e'"}, {"ì", "i'"},
                                  {"ò", "o'"}, {"ù", "u'"}, {"È", "E'"}};

// text as the locale can show it: unchanged under UTF-8, the accents as apostrophes elsewhere.
std::string ForLocale(std::string_view text) {
  std::string shown(text);
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) {
    return shown;
  }
  for (const Accented& letter : kAccented) {
    for (std::size_t at = shown.find(letter.utf8); at != std::string::npos;
         at = shown.find(letter.utf8, at)) {
      shown.replace(at, letter.utf8.size(), letter.plain);
    }
  }
  return shown;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const char* version) {
  if (argc <= 1) {
    return std::nullopt;
  }
  std::setlocale(LC_ALL, "");
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument != "--help" && argument != "-h" && argument != "--version") {
      std::fputs(ForLocale("calendario: argomento non riconosciuto \"" + std::string(argument) +
                           "\" (l'uso è in: calendario --help)\n")
                     .c_str(),
                 stderr);
      return kBadArgument;
    }
  }
  const std::string_view first = argv[1];
  if (first == "--version") {
    std::printf("calendario %s\n", version);
    std::fputs(ForLocale(kLicence).c_str(), stdout);
  } else {
    std::fputs(ForLocale(kUsage).c_str(), stdout);
  }
  return kAnswered;
}

}  // namespace calendar

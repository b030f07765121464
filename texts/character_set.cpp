// The character set from the locale's name where it says UTF-8, else from the character-type
// category loaded; and the accented letters of the texts written without UTF-8.
//
// Speed: loading a locale (setlocale) costs a printed month more than a tenth of a millisecond,
// most of the work of the whole process, so a name that says UTF-8 ("it_IT.UTF-8", "C.utf8")
// decides without loading: the program reads and writes UTF-8 by hand and needs nothing of the
// C library's locale then. Any other name is loaded, the character type only ("C" and "POSIX"
// cost nothing), so that a single-byte locale's characters are known to the terminal's keys.
#include "texts/character_set.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "calendar_math/ascii.h"

namespace texts {
namespace {

// The accented letters and signs the texts use, and how they are written without UTF-8: the
// ordinal sign of "1º" is left out ("1 gennaio"), the ellipsis after a cut word is three dots.
struct Accented {
  std::string_view utf8;
  std::string_view plain;
};
constexpr Accented kAccented[] = {{"à", "a'"}, {"è", "e'"}, {"é", "e'"}, {"ì", "i'"}, {"ò", "o'"},
                                  {"ù", "u'"}, {"È", "E'"}, {"º", ""},   {"…", "..."}};

// The locale that decides the character set: the first of LC_ALL, LC_CTYPE and LANG that is
// set and not empty, as the C library takes them; "" for none.
std::string_view CharacterSetLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      return value;
    }
  }
  return "";
}

// Whether a locale's name says UTF-8: after its "." and up to its "@", "utf8" in any case and
// with any "-" left out.
bool NameSaysUtf8(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) {
    return false;
  }
  std::string set;
  for (const char character : locale.substr(dot + 1, locale.find('@', dot) - dot - 1)) {
    if (character != '-') {
      set += calendar_math::AsciiSmall(character);
    }
  }
  return set == "utf8";
}

}  // namespace

bool EnvironmentWritesUtf8() {
  if (NameSaysUtf8(CharacterSetLocale())) {
    return true;
  }
  return std::setlocale(LC_CTYPE, "") != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

std::string ForLocale(std::string_view text, bool utf8) {
  std::string shown(text);
  if (utf8) {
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

}  // namespace texts

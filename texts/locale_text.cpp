// The locale's character set as the environment names it, and the accented letters of the
// Italian texts written without UTF-8.
//
// Speed: loading a locale (setlocale) costs a printed month more than a tenth of a
// millisecond, most of the work of the whole process, so a locale whose name says its
// character set ("it_IT.UTF-8", "C.utf8", "C", "POSIX") is decided by its name; only another
// name ("it_IT", "de_DE@euro", an alias) is loaded to learn its character set. A name that
// says UTF-8 counts as UTF-8 even where that locale is not installed: the user's terminal
// takes UTF-8 all the same.
#include "texts/locale_text.h"

#include <langinfo.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace texts {
namespace {

// The accented letters the texts use, and how they are written without UTF-8.
struct Accented {
  std::string_view utf8;
  std::string_view plain;
};
constexpr Accented kAccented[] = {{"à", "a'"}, {"è", "e'"}, {"é", "e'"}, {"ì", "i'"},
                                  {"ò", "o'"}, {"ù", "u'"}, {"È", "E'"}};

bool utf8Locale = false;  // the C locale's ASCII until the environment is read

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

// The character set a locale's name gives after its ".", small letters without "-" ("utf8"),
// up to its "@"; "" when the name has none.
std::string NamedCharacterSet(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) {
    return "";
  }
  std::string set;
  for (const char character : locale.substr(dot + 1, locale.find('@', dot) - dot - 1)) {
    if (character != '-') {
      set += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
  }
  return set;
}

}  // namespace

void UseEnvironmentLocale() {
  const std::string_view locale = CharacterSetLocale();
  if (locale.empty() || locale == "C" || locale == "POSIX") {
    utf8Locale = false;
    return;
  }
  const std::string named = NamedCharacterSet(locale);
  if (!named.empty()) {
    utf8Locale = named == "utf8";
    return;
  }
  std::setlocale(LC_CTYPE, "");
  utf8Locale = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

bool LocaleIsUtf8() {
  return utf8Locale;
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

std::string ForLocale(std::string_view text) {
  return ForLocale(text, LocaleIsUtf8());
}

}  // namespace texts

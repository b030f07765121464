// The locale's character set, read once it is taken from the environment, and the accented
// letters of the Italian texts written without UTF-8.
#include "calendar/locale_text.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace calendar {
namespace {

// The accented letters the texts use, and how they are written without UTF-8.
struct Accented {
  std::string_view utf8;
  std::string_view plain;
};
constexpr Accented kAccented[] = {{"à", "a'"}, {"è", "e'"}, {"é", "e'"}, {"ì", "i'"},
                                  {"ò", "o'"}, {"ù", "u'"}, {"È", "E'"}};

}  // namespace

void UseEnvironmentLocale() {
  // Only the character set matters to the texts; the other categories would cost a file each.
  std::setlocale(LC_CTYPE, "");
}

bool LocaleIsUtf8() {
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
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

}  // namespace calendar

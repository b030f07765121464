// The one decision of the character set the program writes, for the screen, its keys and the
// printed forms alike: UTF-8 or not, from the environment's locale. The texts of the catalogue
// are UTF-8; where the character set is not UTF-8 their accented letters become the letter and
// an apostrophe ("è" -> "e'").
#pragma once

#include <string>
#include <string_view>

namespace texts {

// Whether the program writes UTF-8: when the name of the locale that decides the character set
// (the first of LC_ALL, LC_CTYPE and LANG that is set and not empty) says UTF-8 ("utf8" or
// "UTF-8" after its ".", in any case) even where that locale is not installed; else loads the
// character-type category alone (setlocale(LC_CTYPE, "")) and answers whether the locale in
// force writes UTF-8. Made once, at start, before any text is written.
bool EnvironmentWritesUtf8();

// text, a UTF-8 text, as a character set shows it: unchanged under UTF-8 (utf8 true), with each
// accented letter as the letter and an apostrophe otherwise, "º" left out and "…" as "...".
std::string ForLocale(std::string_view text, bool utf8);

}  // namespace texts

// Texts for the standard streams as the user's locale can show them: the program's Italian
// texts are UTF-8, and where the locale's character set is not UTF-8 their accented letters
// become the letter and an apostrophe ("è" -> "e'"); the printed calendar draws its grid's
// lines in ASCII there itself.
#pragma once

#include <string>
#include <string_view>

namespace texts {

// Takes the character set from the environment (LC_ALL, LC_CTYPE, LANG, the first set): by
// the locale's name where it names one ("it_IT.UTF-8", "C"), else by loading the locale.
void UseEnvironmentLocale();
// Whether the character set taken writes UTF-8 (false until UseEnvironmentLocale).
bool LocaleIsUtf8();
// text, a UTF-8 Italian text, as a locale shows it: unchanged under UTF-8 (utf8 true), with
// each accented letter as the letter and an apostrophe otherwise.
std::string ForLocale(std::string_view text, bool utf8);
// The same for the locale in use.
std::string ForLocale(std::string_view text);

}  // namespace texts

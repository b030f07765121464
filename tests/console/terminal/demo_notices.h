// The notices of the terminal's test programs (the console demo, the notes probe): their own
// texts for a window too small, longest first, and why they cannot run, the program's own
// refusals from the catalogue, written for the locale's character set.
#pragma once

#include <cstdlib>
#include <string_view>

#include "console/terminal/terminal.h"
#include "texts/catalogue.h"
#include "texts/character_set.h"
#include "texts/escaping.h"

namespace terminal_test {

inline console::Notices DemoNotices(bool utf8) {
  const texts::TerminalTexts& refusals = texts::Shown().terminal;
  const auto inSet = [utf8](std::string_view text) { return texts::ForLocale(text, utf8); };
  const char* term = std::getenv("TERM");
  return {
      {"Finestra di {size}: troppo piccola per 80x24", "{size}: troppo piccola", "{size}"},
      "Esc: fine",
      {inSet(refusals.notTerminals), inSet(refusals.inputUnreadable),
       inSet(refusals.outputUnwritable), inSet(refusals.notOneTerminal), inSet(refusals.termUnset),
       inSet(refusals.unknownTerminal), inSet(refusals.noCursorMotion),
       texts::EscapedForDisplay(term != nullptr ? term : "", utf8)},
      24};
}

}  // namespace terminal_test

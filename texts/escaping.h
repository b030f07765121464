// A text from outside the program (a word of the command line, an environment variable) as it
// can be shown on one line of a terminal: no byte of it may move the cursor, start a control
// sequence or break the line, and a long one is cut. Texts are bytes; characters are UTF-8
// sequences where the bytes form one, else single bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace texts {

// text with each byte that a terminal would take as a control written out: "\n" and "\t",
// the other C0 controls and DEL as "\x1b", "\x7f"; the C1 controls as "\x9b" (bytes 0x80-0x9F
// when utf8 is false; U+0080-U+009F as its two bytes, "\xc2\x9b", when utf8); and, when utf8,
// each byte that is not part of a valid UTF-8 sequence (a stray continuation, an overlong form,
// a surrogate, past U+10FFFF, a sequence cut short) as "\xff". Everything else is unchanged.
std::string EscapedForDisplay(std::string_view text, bool utf8);

// text's first limit characters, followed by "…" when it has more; text itself otherwise.
std::string CutForDisplay(std::string_view text, std::size_t limit);

}  // namespace texts

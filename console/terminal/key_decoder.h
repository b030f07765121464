// The one table from what ncurses hands over for a key press to PollKey's codes: Unicode
// characters and ncurses key codes in, keys out as "" (none), one byte (a character key, in code
// page 437) or "\0" + a PC scan code (an extended key). Nothing here talks to the terminal, so
// the table can be tested on its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace console {

// One read from the keyboard as ncurses gave it.
struct KeyRead {
  enum class Kind { kNothing, kCharacter, kKeyCode };
  Kind kind = Kind::kNothing;
  int value = 0;  // a Unicode character (kCharacter) or an ncurses key code (kKeyCode)
};

// A sequence that terminals send but their descriptions often lack, and the private key code to
// bind it to (with define_key) where the description does not know it.
struct SequenceBinding {
  std::string sequence;
  int code = 0;
};

class KeyDecoder {
 public:
  // Builds the table. capabilityCode(name) gives the code this terminal's description gives the
  // extended key capability name ("kLFT5"), or 0 when it has none.
  explicit KeyDecoder(const std::function<int(const char* name)>& capabilityCode);

  // Decodes first and, after an Esc, the reads that follow it (next never waits and gives
  // kNothing when nothing more is there). Returns the keys in order; an unknown key, a character
  // without a code page 437 code and an unknown escape sequence give none.
  std::vector<std::string> Decode(KeyRead first, const std::function<KeyRead()>& next) const;

  // The sequences to bind where the terminal's description does not know them.
  const std::vector<SequenceBinding>& SequenceBindings() const { return bindings_; }

 private:
  std::string DecodeKeyCode(int code) const;
  std::vector<std::string> DecodeAfterEscape(const std::function<KeyRead()>& next) const;

  std::vector<std::pair<int, std::string>> keyCodes_;  // sorted by code
  std::vector<SequenceBinding> bindings_;
};

}  // namespace console

// The PC keyboard as terminals reach it: what each escape sequence, Alt combination and byte a
// terminal sends stands for on a PC, as a key in PollKey's form: one code page 437 byte for a
// character key, "\0" and the scan code for an extended key, "" for a key the PC has no code
// for. Pure functions over bytes already cut into sequences (key_decoder.h does the cutting).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// A sequence from the terminal's description and the key it stands for.
struct DescribedKey {
  std::string sequence;
  std::string key;
};

// The keys of the running terminal's description: keyString(name) gives the sequence of a key
// capability ("kcuu1", "kf13", "kLFT5"), or "" when the description has none. Only sequences
// that start with Esc are kept, so that no plain byte (a Ctrl+H for Left) changes its meaning.
std::vector<DescribedKey> DescriptionKeys(const std::function<std::string(const char*)>& keyString);

// The finals of the keypad's keys in application mode (Esc O and one of these), which stand for
// the digit or sign printed on the key whatever the description calls them.
inline constexpr char kKeypadFinals[] = "pqrstuvwxyMXjklmno";

// The key of Esc [ middle final, middle being its parameter and intermediate bytes ("1;5").
std::string CsiKey(std::string_view middle, char final);
// The key of Esc O middle final ("" or a modifier parameter, then the final byte).
std::string Ss3Key(std::string_view middle, char final);
// The key of the Linux console's Esc [ [ final (F1-F5).
std::string LinuxFunctionKey(char final);
// The key of Esc followed by the byte below 128 of a key pressed with Alt.
std::string AltKey(char byte);
// The key of a byte below 128 typed alone (not Esc).
std::string PlainKey(char byte);
// The key of a typed Unicode character: its code page 437 byte, or "" when it has none.
std::string CharacterKeyOf(char32_t character);

}  // namespace console

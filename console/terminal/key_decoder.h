// The keyboard's bytes as the terminal sends them, cut into keys: escape sequences, Alt keys
// (Esc before a byte), UTF-8 or single-byte characters, through the key table (key_table.h).
// Bytes go in as they are read, keys come out in PollKey's form; bytes that may still begin a
// longer key wait, and the caller decides them after the Esc delay. Control strings (a
// terminal's answer, a pasted title) give no key. Nothing here talks to the terminal, and the
// time taken is proportional to the bytes given: each byte is looked at a bounded number of
// times, however the stream is made.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal/key_table.h"

namespace console {

class KeyDecoder {
 public:
  // keyString(name): the running terminal's sequence for a key capability ("kcuu1", "kLFT5"),
  // or "" when it has none. byteCharacter: in a locale that is not UTF-8, the Unicode character
  // of a byte of 128 or more (-1 when none); empty for UTF-8. ping: a sequence that is no key
  // but is counted (the test harness's idle ping), or "".
  KeyDecoder(const std::function<std::string(const char*)>& keyString,
             std::function<int(unsigned char)> byteCharacter, std::string ping);

  // Decodes bytes, read after those given before, into the keys they complete, in order. A key
  // the PC has no code for, and a sequence nobody knows, give none and are swallowed whole, as
  // are OSC, DCS, APC, PM and SOS strings (Esc ] P _ ^ or X, up to BEL or Esc \). However the
  // bytes are cut into calls, the same keys come out.
  std::vector<std::string> Decode(std::string_view bytes);
  // Whether bytes wait that more bytes or the Esc delay must decide (an Esc, a sequence, a
  // control string or a character cut short).
  bool Incomplete() const { return !pending_.empty() || skipping_ || string_ != String::kNone; }
  // The Esc delay has passed with no more bytes: decides what waits (a lone Esc is Esc, Esc
  // and an introducer alone is Alt with it, a sequence or control string cut short is dropped,
  // the lead byte of a UTF-8 character cut short is taken alone) and returns the keys.
  std::vector<std::string> Expire();
  // How many ping sequences have been decoded.
  long Pings() const { return pings_; }
  // How many times the bytes waiting have been looked at so far, each look taking a bounded
  // time: a few per byte given, whatever the bytes, which is what keeps decoding linear. Counted
  // only when built with CALENDARIO_COUNT_DECODER_LOOKS (the key decoder's fuzzer), else 0.
  long Looks() const { return looks_; }

 private:
  // What the bytes waiting at the front decide: nothing yet (consumed 0), or a number of
  // bytes taken and the key they give ("" for none).
  struct Step {
    std::size_t consumed = 0;
    std::string key;
    bool ping = false;
    bool skip = false;    // a sequence too long to be a key: swallow the rest of it as it comes
    bool string = false;  // a control string begins: swallow it up to its terminator
  };
  // Where a control string being swallowed stands: not in one, in it, or just after an Esc in
  // it (the first half of ST, or the start of whatever ends the string).
  enum class String : std::uint8_t { kNone, kInside, kAfterEsc };

  void Feed(char byte, std::vector<std::string>& keys);
  bool SwallowedByString(char byte);
  void DropString();
  void Settle(bool expired, std::vector<std::string>& keys);
  Step Decide(bool expired) const;
  Step DecideEscape(bool expired) const;
  Step DecideSequence(bool expired) const;
  Step DecideCharacter(std::string_view bytes, bool expired) const;

  struct Entry {
    std::string sequence;
    std::string key;
    bool ping = false;
  };
  const Entry* Match() const;
  bool BeginsAnEntry() const;
  std::vector<Entry> table_;  // sorted by sequence, one entry per sequence
  std::size_t longestEntry_ = 0;
  std::function<int(unsigned char)> byteCharacter_;
  std::string pending_;  // bytes read but not yet decided, never more than one sequence long
  bool skipping_ = false;
  String string_ = String::kNone;
  std::size_t stringLength_ = 0;  // bytes of the control string swallowed so far
  long pings_ = 0;
  long looks_ = 0;  // counted in the fuzzer's build only
};

// The Esc delay in milliseconds for the value of ESCDELAY (nullptr when unset): a whole number
// from 0 to 10000, or else the default of 100.
int EscapeDelayMilliseconds(const char* value);

}  // namespace console

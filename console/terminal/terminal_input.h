// The terminal device's input reader: bytes read from standard input only when every key
// decoded before has been taken, a few at a time (a paste waits in the terminal's own buffer),
// decoded through the key table, the Esc delay decided, and a terminal that has gone noticed
// before the next key. It records what its last look at the input found, for as long as that
// holds, so that a look a moment ago is not repeated. Times in milliseconds.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "console/terminal/key_decoder.h"

namespace console {

class TerminalInput {
 public:
  // utf8 chooses UTF-8 keys (else each byte is a character of the locale); pings counts the
  // idle pings of the test harness (terminal_idle_mark.h).
  TerminalInput(bool utf8, bool pings);

  // Whether decoded keys are kept, as while the window shows the screen; while not, they are
  // dropped, but for Esc, which throws ProgramEnd{} (the user leaves from the notice).
  void KeepKeys(bool keep) { keepKeys_ = keep; }
  // The next key in PollKey's form, reading in when none is queued, or ""; never blocks. Throws
  // ProgramEnd{SIGHUP} when the terminal is gone.
  std::string Take();
  // Whether a key is waiting to be taken, reading in when none is queued; never blocks.
  bool KeyWaiting();
  // Whether decoded keys are queued, without reading.
  bool KeysQueued() const { return !keys_.empty(); }
  // Reads in until a key is decoded or nothing more waits, and decides what the Esc delay has.
  void Drain();
  // Whether the last look found nothing to read, and still holds.
  bool FoundEmpty() const { return look_ == Look::kEmpty; }
  // Whether bytes wait in the decoder for more bytes or the Esc delay.
  bool Incomplete() const { return decoder_.Incomplete(); }
  // Milliseconds until the Esc delay decides the bytes waiting in the decoder.
  int EscapeDelayLeft() const;
  // How many idle pings have been read.
  long Pings() const { return decoder_.Pings(); }
  // Time passes in a wait: no earlier look holds any more.
  void Forget() { look_ = Look::kNone; }
  // Records what a wait's look found (ready as TerminalSignals::Wait returns it, with the
  // input's revents); throws ProgramEnd{SIGHUP} when the terminal is gone.
  void Found(int ready, short revents);

 private:
  bool ReadInput();
  bool LookAtInput();
  void ExpireAfterDelay();
  void Queue(const std::vector<std::string>& keys);
  void ThrowIfHungUp();

  KeyDecoder decoder_;
  bool keepKeys_ = true;
  std::deque<std::string> keys_;  // decoded, not yet taken: at most one read's worth
  int escapeDelay_;               // milliseconds
  timespec lastInput_{};          // when the last bytes were read (CLOCK_MONOTONIC)
  // The last read filled its buffer and no look since found the input empty: more bytes may
  // wait that came with those, whatever the Esc delay says. A record of the read, not a look.
  bool leftBehind_ = false;
  // What the last look at standard input found, for as long as it holds: until time passes in
  // a wait or a key is taken.
  enum class Look : std::uint8_t {
    kNone,   // none holds: look before a read, and for a hang-up before the next key
    kEmpty,  // nothing to read, and the terminal is there
    kThere,  // the terminal is there; bytes may wait
    kBytes,  // a wait found bytes and no hang-up: the next read needs no look
  };
  Look look_ = Look::kNone;
};

}  // namespace console

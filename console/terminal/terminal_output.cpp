// The terminal's own sequences, made once: the cursor address in its usual form is written
// directly, colours are made by the description's parameter code once per colour, and an
// attribute is only ever turned off by the plain-attributes sequence (which also turns the
// colours back to the terminal's own), after which what the cell needs is set again.
#include "console/terminal/terminal_output.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace console {

namespace {

// The cursor address of nearly every terminal: CSI row;column H, both counted from 1.
constexpr char kStandardMove[] = "\x1b[%i%p1%d;%p2%dH";
constexpr int kBrightBit = 8;

std::string WithoutPadding(const char* value) {
  std::string bytes;
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
    return bytes;
  }
  for (const char* at = value; *at != '\0'; ++at) {
    if (at[0] == '$' && at[1] == '<') {
      const char* end = std::strchr(at, '>');
      if (end != nullptr) {
        at = end;
        continue;
      }
    }
    bytes += *at;
  }
  return bytes;
}

// The parameter code that sets a colour: capability name, else pcName, which counts colours in
// the PC order.
TerminalOutput::ColourCode ColourCodeOf(const char* name, const char* pcName) {
  const std::string code = CapabilityBytes(name);
  if (!code.empty()) {
    return {code, false};
  }
  return {CapabilityBytes(pcName), true};
}

void AppendDecimal(std::string& out, int value) {
  char digits[12];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count > 0) {
    out += digits[--count];
  }
}

}  // namespace

int SwapBlueAndRed(int colour) {
  return (colour & kBrightBit) | ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2);
}

std::string CapabilityBytes(const char* name) {
  return WithoutPadding(tigetstr(name));
}

TerminalOutput::TerminalOutput()
    : move_(CapabilityBytes("cup")),
      plain_(CapabilityBytes("sgr0")),
      bold_(CapabilityBytes("bold")),
      reverse_(CapabilityBytes("rev")),
      underline_(CapabilityBytes("smul")),
      alternateOn_(CapabilityBytes("smacs")),
      alternateOff_(CapabilityBytes("rmacs")),
      hideCursor_(CapabilityBytes("civis")),
      showCursor_(CapabilityBytes("cnorm")),
      clear_(CapabilityBytes("clear")) {
  standardMove_ = move_ == kStandardMove;
  foreground_ = ColourCodeOf("setaf", "setf");
  background_ = ColourCodeOf("setab", "setb");
  ownColours_ = CapabilityBytes("op");
  moveWithAttributes_ = tigetflag("msgr") > 0;
  // A terminal that wraps at once after its last column would scroll the whole window.
  lastCellSafe_ = tigetflag("am") <= 0 || tigetflag("xenl") > 0;
  // Whether the plain-attributes sequence also leaves the line-drawing set.
  plainLeavesAlternate_ = alternateOff_.empty() ||
                          plain_.find(alternateOff_) != std::string::npos ||
                          plain_.find("\x1b(B") != std::string::npos;
}

void TerminalOutput::Forget() {
  cursorY_ = -1;
  cursorX_ = -1;
  cursorShown_ = -1;
  penKnown_ = false;
  alternateKnown_ = false;
}

void TerminalOutput::Clear() {
  SetPen(Pen{});
  frame_ += clear_;
  // Without a way to clear, every cell is drawn anyway; only the margin keeps what it had.
  cursorY_ = clear_.empty() ? -1 : 0;
  cursorX_ = cursorY_;
}

void TerminalOutput::MoveTo(int y, int x) {
  if (y == cursorY_ && x == cursorX_) {
    return;
  }
  if (!moveWithAttributes_ && penKnown_ && pen_.attributes != 0) {
    SetPen(Pen{pen_.foreground, pen_.background, 0, pen_.alternateSet});
  }
  AppendMove(y, x);
  cursorY_ = y;
  cursorX_ = x;
}

void TerminalOutput::AppendMove(int y, int x) {
  if (standardMove_) {
    frame_ += "\x1b[";
    AppendDecimal(frame_, y + 1);
    frame_ += ';';
    AppendDecimal(frame_, x + 1);
    frame_ += 'H';
    return;
  }
  frame_ += WithoutPadding(tiparm(move_.c_str(), y, x));
}

void TerminalOutput::Put(std::string_view character, const Pen& pen) {
  SetPen(pen);
  frame_ += character;
  if (cursorX_ >= 0 && ++cursorX_ >= columns_) {
    cursorY_ = -1;  // past the last column the terminal may or may not have wrapped
    cursorX_ = -1;
  }
}

void TerminalOutput::SetPen(const Pen& pen) {
  if (penKnown_ && alternateKnown_ && pen == pen_) {
    return;
  }
  if (!penKnown_ || (pen_.attributes & ~pen.attributes) != 0) {
    frame_ += plain_;
    pen_.attributes = 0;
    // Not every terminal's plain sequence gives back its own colours: they are set again.
    pen_.foreground = pen_.background = kUnknownColour;
    if (plainLeavesAlternate_) {
      pen_.alternateSet = false;
      alternateKnown_ = true;
    }
    penKnown_ = true;
  }
  const std::uint8_t added = pen.attributes & ~pen_.attributes;
  if ((added & Pen::kBold) != 0) {
    frame_ += bold_;
  }
  if ((added & Pen::kReverse) != 0) {
    frame_ += reverse_;
  }
  if ((added & Pen::kUnderline) != 0) {
    frame_ += underline_;
  }
  if (pen.foreground != pen_.foreground || pen.background != pen_.background) {
    if (pen.foreground == Pen::kOwnColour || pen.background == Pen::kOwnColour) {
      frame_ += ownColours_;
      pen_.foreground = pen_.background = Pen::kOwnColour;
    }
    if (pen.foreground != pen_.foreground) {
      AppendColour(true, pen.foreground);
    }
    if (pen.background != pen_.background) {
      AppendColour(false, pen.background);
    }
  }
  if (!alternateKnown_ || pen.alternateSet != pen_.alternateSet) {
    frame_ += pen.alternateSet ? alternateOn_ : alternateOff_;
  }
  pen_ = pen;
  alternateKnown_ = true;
}

void TerminalOutput::AppendColour(bool foreground, int colour) {
  if (colour < 0 || static_cast<std::size_t>(colour) >= kCachedColours) {
    return;
  }
  std::string& made = (foreground ? foregrounds_ : backgrounds_)[static_cast<std::size_t>(colour)];
  if (made.empty()) {
    const ColourCode& code = foreground ? foreground_ : background_;
    if (code.code.empty()) {
      return;
    }
    made =
        WithoutPadding(tiparm(code.code.c_str(), code.pcOrder ? SwapBlueAndRed(colour) : colour));
  }
  frame_ += made;
}

void TerminalOutput::ShowCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (cursorShown_ == wanted) {
    return;
  }
  frame_ += visible ? showCursor_ : hideCursor_;
  cursorShown_ = wanted;
}

void TerminalOutput::Restore() {
  penKnown_ = false;  // whatever the terminal shows, the plain sequence and its colours go out
  SetPen(Pen{});
  ShowCursor(true);
  Flush();
}

void TerminalOutput::Flush() {
  WriteToTerminal(frame_);
  frame_.clear();
}

void WriteToTerminal(std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return;  // the terminal is gone: the next look at its input ends the program
    }
    written += static_cast<std::size_t>(n);
  }
}

}  // namespace console

// The terminal's own sequences, made once: the cursor address and the other one-number codes in
// their usual form are written directly, colours are made by the description's parameter code
// once per colour, and an attribute or a colour is only ever turned off by the plain-attributes
// sequence (sgr0, which gives the terminal its own colours back), after which what the cell
// needs is set again. Every move is the shortest of the description's ways: an address, a
// column or row address, the one-step moves, the moves by a count, a carriage return.
#include "console/terminal/terminal_output.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace console {

namespace {

// The cursor address of nearly every terminal: CSI row;column H, both counted from 1.
constexpr char kStandardMove[] = "\x1b[%i%p1%d;%p2%dH";
constexpr char kOneNumber[] = "%p1%d";
constexpr char kPlusOne[] = "%i";
constexpr int kBrightBit = 8;
// One-step moves repeated at most this often; a count or an address is shorter beyond.
constexpr int kMostSteps = 8;

// The parameter code that sets a colour: capability name, else pcName, which counts colours in
// the PC order.
TerminalOutput::ColourCode ColourCodeOf(const char* name, const char* pcName) {
  const std::string code = ParameterCode(name, 1);
  if (!code.empty()) {
    return {code, false};
  }
  return {ParameterCode(pcName, 1), true};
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

std::size_t DecimalLength(int value) {
  std::size_t length = 1;
  for (; value >= 10; value /= 10) {
    ++length;
  }
  return length;
}

// Appends steps copies of step; false when there is no step or too many are wanted.
bool AppendSteps(std::string& out, const std::string& step, int steps) {
  if (step.empty() || steps > kMostSteps) {
    return false;
  }
  for (int i = 0; i < steps; ++i) {
    out += step;
  }
  return true;
}

// Keeps in best the shorter of best and candidate (taken when valid and best is not yet).
void KeepShorter(std::string& best, bool& found, const std::string& candidate, bool valid) {
  if (valid && (!found || candidate.size() < best.size())) {
    best = candidate;
    found = true;
  }
}

}  // namespace

int SwapBlueAndRed(int colour) {
  return (colour & kBrightBit) | ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2);
}

OneNumberCode::OneNumberCode(const char* name) : code_(ParameterCode(name, 1)) {
  const std::size_t number = code_.find(kOneNumber);
  if (number == std::string::npos) {
    return;
  }
  std::string prefix = code_.substr(0, number);
  plusOne_ = prefix.ends_with(kPlusOne);
  if (plusOne_) {
    prefix.resize(prefix.size() - std::strlen(kPlusOne));
  }
  suffix_ = code_.substr(number + std::strlen(kOneNumber));
  prefix_ = prefix;
  direct_ = prefix_.find('%') == std::string::npos && suffix_.find('%') == std::string::npos;
}

void OneNumberCode::AppendTo(std::string& out, int value) const {
  if (!direct_) {
    out += Apply(code_, value);
    return;
  }
  out += prefix_;
  AppendDecimal(out, plusOne_ ? value + 1 : value);
  out += suffix_;
}

std::size_t OneNumberCode::Length(int value) const {
  if (!direct_) {
    return Apply(code_, value).size();
  }
  return prefix_.size() + DecimalLength(plusOne_ ? value + 1 : value) + suffix_.size();
}

TerminalOutput::TerminalOutput()
    : move_(ParameterCode("cup", 2)),
      carriageReturn_(CapabilityBytes("cr")),
      down_(CapabilityBytes("cud1")),
      up_(CapabilityBytes("cuu1")),
      right_(CapabilityBytes("cuf1")),
      left_(CapabilityBytes("cub1")),
      downBy_("cud"),
      upBy_("cuu"),
      rightBy_("cuf"),
      leftBy_("cub"),
      column_("hpa"),
      row_("vpa"),
      eraseCells_("ech"),
      eraseLine_(CapabilityBytes("el")),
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
  erasesInColour_ = CapabilityFlag("bce");
  moveWithAttributes_ = CapabilityFlag("msgr");
  // A terminal that wraps at once after its last column would scroll the whole window.
  lastCellSafe_ = !CapabilityFlag("am") || CapabilityFlag("xenl");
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

bool TerminalOutput::Clear(const Pen& pen) {
  SetPen(erasesInColour_ ? pen : Pen{});
  frame_ += clear_;
  cursorY_ = clear_.empty() ? -1 : 0;
  cursorX_ = cursorY_;
  return !clear_.empty();
}

void TerminalOutput::EraseCells(int count, const Pen& pen) {
  SetPen(pen);
  eraseCells_.AppendTo(frame_, count);
}

void TerminalOutput::EraseLine(const Pen& pen) {
  SetPen(pen);
  frame_ += eraseLine_;
}

void TerminalOutput::MoveTo(int y, int x) {
  if (y == cursorY_ && x == cursorX_) {
    return;
  }
  if (!moveWithAttributes_ && penKnown_ && pen_.attributes != 0) {
    SetPen(Pen{pen_.foreground, pen_.background, 0, pen_.alternateSet});
  }
  AppendShortestMove(frame_, y, x);
  cursorY_ = y;
  cursorX_ = x;
}

std::size_t TerminalOutput::MoveLength(int y, int x) {
  if (y == cursorY_ && x == cursorX_) {
    return 0;
  }
  scratch_.clear();
  AppendShortestMove(scratch_, y, x);
  return scratch_.size();
}

void TerminalOutput::AppendShortestMove(std::string& out, int y, int x) const {
  if (cursorY_ < 0 || cursorX_ < 0) {
    AppendAddress(out, y, x);
    return;
  }
  std::string best;
  bool found = false;
  std::string candidate;
  AppendAddress(candidate, y, x);
  KeepShorter(best, found, candidate, !candidate.empty());
  candidate.clear();
  const bool along =
      AppendVertical(candidate, cursorY_, y) && AppendHorizontal(candidate, cursorX_, x);
  KeepShorter(best, found, candidate, along);
  if (!carriageReturn_.empty() && x < cursorX_) {
    candidate = carriageReturn_;
    const bool returned =
        AppendVertical(candidate, cursorY_, y) && AppendHorizontal(candidate, 0, x);
    KeepShorter(best, found, candidate, returned);
  }
  out += best;
}

void TerminalOutput::AppendAddress(std::string& out, int y, int x) const {
  if (standardMove_) {
    out += "\x1b[";
    AppendDecimal(out, y + 1);
    out += ';';
    AppendDecimal(out, x + 1);
    out += 'H';
    return;
  }
  out += Apply(move_, y, x);
}

bool TerminalOutput::AppendHorizontal(std::string& out, int from, int to) const {
  return AppendAlong(out, {right_, left_, rightBy_, leftBy_, column_}, from, to,
                     to == 0 ? carriageReturn_ : std::string());
}

bool TerminalOutput::AppendVertical(std::string& out, int from, int to) const {
  return AppendAlong(out, {down_, up_, downBy_, upBy_, row_}, from, to, std::string());
}

bool TerminalOutput::AppendAlong(std::string& out, const Axis& axis, int from, int to,
                                 const std::string& shortcut) {
  if (from == to) {
    return true;
  }
  std::string best;
  bool found = false;
  std::string candidate;
  const bool forward = to > from;
  const int steps = forward ? to - from : from - to;
  KeepShorter(best, found, candidate,
              AppendSteps(candidate, forward ? axis.step : axis.back, steps));
  const OneNumberCode& by = forward ? axis.stepBy : axis.backBy;
  if (by.Present()) {
    candidate.clear();
    by.AppendTo(candidate, steps);
    KeepShorter(best, found, candidate, true);
  }
  if (axis.address.Present()) {
    candidate.clear();
    axis.address.AppendTo(candidate, to);
    KeepShorter(best, found, candidate, true);
  }
  KeepShorter(best, found, shortcut, !shortcut.empty());
  out += best;
  return found;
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
  const bool ownForeground = pen.foreground == Pen::kOwnColour;
  const bool ownBackground = pen.background == Pen::kOwnColour;
  if (!penKnown_ || (pen_.attributes & ~pen.attributes) != 0 ||
      (ownForeground && pen_.foreground != Pen::kOwnColour) ||
      (ownBackground && pen_.background != Pen::kOwnColour)) {
    frame_ += plain_;
    pen_.attributes = 0;
    pen_.foreground = pen_.background = Pen::kOwnColour;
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
  if (pen.foreground != pen_.foreground) {
    AppendColour(true, pen.foreground);
  }
  if (pen.background != pen_.background) {
    AppendColour(false, pen.background);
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
    made = Apply(code.code, code.pcOrder ? SwapBlueAndRed(colour) : colour);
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
  penKnown_ = false;  // whatever the terminal shows, the plain sequence goes out
  alternateKnown_ = false;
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
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A terminal left non-blocking by another program: the rest waits until it takes it.
      pollfd output{STDOUT_FILENO, POLLOUT, 0};
      if (poll(&output, 1, -1) < 0 && errno != EINTR) {
        return;
      }
      if ((output.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
        return;
      }
      continue;
    }
    if (n <= 0) {
      return;  // the terminal is gone: the next look at its input ends the program
    }
    written += static_cast<std::size_t>(n);
  }
}

}  // namespace console

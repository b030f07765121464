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
#include <string_view>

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

constexpr std::size_t kNoWay = static_cast<std::size_t>(-1);

std::size_t Sum(std::size_t a, std::size_t b) {
  return a == kNoWay || b == kNoWay ? kNoWay : a + b;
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
  AppendMove(frame_, y, x);
  cursorY_ = y;
  cursorX_ = x;
}

std::size_t TerminalOutput::MoveLength(int y, int x) const {
  if (y == cursorY_ && x == cursorX_) {
    return 0;
  }
  return ChooseMove(y, x).length;
}

// The shortest of: the address; along the column, then along the row; a carriage return,
// then along the column and the row. Only lengths are weighed; the winner alone is made.
TerminalOutput::Move TerminalOutput::ChooseMove(int y, int x) const {
  Move best{Move::kAddress, AddressLength(y, x), {}, {}};
  if (cursorY_ < 0 || cursorX_ < 0) {
    return best;
  }
  const Choice vertical = ChooseAlong(Vertical(), cursorY_, y, "");
  const Choice horizontal = ChooseAlong(Horizontal(), cursorX_, x, x == 0 ? carriageReturn_ : "");
  const std::size_t along = Sum(vertical.length, horizontal.length);
  if (along < best.length) {
    best = {Move::kAlong, along, vertical, horizontal};
  }
  if (!carriageReturn_.empty() && x < cursorX_ && x > 0) {
    const Choice fromStart = ChooseAlong(Horizontal(), 0, x, "");
    const std::size_t returned =
        Sum(carriageReturn_.size(), Sum(vertical.length, fromStart.length));
    if (returned < best.length) {
      best = {Move::kReturn, returned, vertical, fromStart};
    }
  }
  return best;
}

void TerminalOutput::AppendMove(std::string& out, int y, int x) const {
  const Move move = ChooseMove(y, x);
  switch (move.way) {
    case Move::kAddress:
      AppendAddress(out, y, x);
      return;
    case Move::kReturn:
      out += carriageReturn_;
      AppendAlong(out, Vertical(), move.vertical, cursorY_, y, "");
      AppendAlong(out, Horizontal(), move.horizontal, 0, x, "");
      return;
    case Move::kAlong:
      AppendAlong(out, Vertical(), move.vertical, cursorY_, y, "");
      AppendAlong(out, Horizontal(), move.horizontal, cursorX_, x, x == 0 ? carriageReturn_ : "");
      return;
  }
}

std::size_t TerminalOutput::AddressLength(int y, int x) const {
  if (standardMove_) {
    constexpr std::size_t kFixed = 4;  // ESC [ ; H
    return kFixed + DecimalLength(y + 1) + DecimalLength(x + 1);
  }
  return Apply(move_, y, x).size();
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

TerminalOutput::Axis TerminalOutput::Horizontal() const {
  return {right_, left_, rightBy_, leftBy_, column_};
}

TerminalOutput::Axis TerminalOutput::Vertical() const {
  return {down_, up_, downBy_, upBy_, row_};
}

TerminalOutput::Choice TerminalOutput::ChooseAlong(const Axis& axis, int from, int to,
                                                   std::string_view shortcut) {
  if (from == to) {
    return {Choice::kStay, 0};
  }
  const bool forward = to > from;
  const int steps = forward ? to - from : from - to;
  Choice best{Choice::kNone, kNoWay};
  const std::string& step = forward ? axis.step : axis.back;
  if (!step.empty() && steps <= kMostSteps) {
    best = {Choice::kSteps, step.size() * static_cast<std::size_t>(steps)};
  }
  const OneNumberCode& by = forward ? axis.stepBy : axis.backBy;
  if (by.Present() && by.Length(steps) < best.length) {
    best = {Choice::kBy, by.Length(steps)};
  }
  if (axis.address.Present() && axis.address.Length(to) < best.length) {
    best = {Choice::kAddress, axis.address.Length(to)};
  }
  if (!shortcut.empty() && shortcut.size() < best.length) {
    best = {Choice::kShortcut, shortcut.size()};
  }
  return best;
}

void TerminalOutput::AppendAlong(std::string& out, const Axis& axis, const Choice& choice, int from,
                                 int to, std::string_view shortcut) {
  const bool forward = to > from;
  const int steps = forward ? to - from : from - to;
  switch (choice.way) {
    case Choice::kSteps:
      for (int i = 0; i < steps; ++i) {
        out += forward ? axis.step : axis.back;
      }
      return;
    case Choice::kBy:
      (forward ? axis.stepBy : axis.backBy).AppendTo(out, steps);
      return;
    case Choice::kAddress:
      axis.address.AppendTo(out, to);
      return;
    case Choice::kShortcut:
      out += shortcut;
      return;
    case Choice::kStay:
    case Choice::kNone:
      return;
  }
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

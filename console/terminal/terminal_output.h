// The bytes that draw on the terminal, made from its description and gathered into one frame
// that goes out in one write. It keeps what the terminal shows now (the cursor's place and
// visibility, the colours and attributes in force) so that a frame says only what changes,
// moves the cursor by the shortest of the sequences the description offers, and keeps the
// sequences it has made for colours so that each is made once. Positions are the window's,
// counted from 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/terminal/terminal_description.h"

namespace console {

// A colour number in the other of the two orders: the PC's (blue 1, red 4, as setf and setb
// count) and the terminal's ANSI order (red 1, blue 4); the bright bit stays.
int SwapBlueAndRed(int colour);
// Writes bytes to the terminal (standard output) whole, waiting for a terminal that takes
// them slowly, unless it has gone.
void WriteToTerminal(std::string_view bytes);

// The colours and attributes a cell goes out in.
struct Pen {
  static constexpr int kOwnColour = -1;  // the terminal's own colour (the margin, the notice)
  static constexpr std::uint8_t kBold = 1;
  static constexpr std::uint8_t kReverse = 2;
  static constexpr std::uint8_t kUnderline = 4;

  int foreground = kOwnColour;  // an ANSI colour number, or kOwnColour
  int background = kOwnColour;
  std::uint8_t attributes = 0;  // kBold, kReverse, kUnderline
  bool alternateSet = false;    // the character is one of the terminal's line-drawing set
  bool operator==(const Pen&) const = default;
};

// A parameter capability with one number, made directly where it has the usual
// "prefix, decimal, suffix" form and through the description's code otherwise.
class OneNumberCode {
 public:
  OneNumberCode() = default;
  // Reads capability name from the description in use; absent when it has none, or when its
  // code wants more than one plain number.
  explicit OneNumberCode(const char* name);
  // Whether the description has the capability.
  bool Present() const { return !code_.empty(); }
  // Appends the capability's bytes for value to out, padding left out.
  void AppendTo(std::string& out, int value) const;
  // The count of the bytes AppendTo appends for value.
  std::size_t Length(int value) const;

 private:
  std::string code_;
  bool direct_ = false;  // code_ is prefix_ %d (after %i when plusOne_) suffix_
  bool plusOne_ = false;
  std::string prefix_;
  std::string suffix_;
};

class TerminalOutput {
 public:
  // A capability that sets a colour, and whether it counts colours in the PC order (blue 1).
  struct ColourCode {
    std::string code;
    bool pcOrder = false;
  };

  // Reads the capabilities of the description in use.
  TerminalOutput();

  // What the terminal shows is no longer known (a stop, a repaint): the next frame sets it all.
  void Forget();
  // Clears the whole window, in pen's background where the terminal erases in the colour in
  // force (ErasesInColour), else in its own colours; the cursor goes home. False when the
  // description has no way to clear: the window keeps what it showed.
  bool Clear(const Pen& pen);
  // Whether the description can set both colours of a cell.
  bool CanSetColours() const { return !foreground_.code.empty() && !background_.code.empty(); }
  // Whether the description can switch the line-drawing set on and off (smacs, rmacs).
  bool CanDrawLines() const { return !alternateOn_.empty() && !alternateOff_.empty(); }
  // Whether erasing (clear, ech, el) fills with the background in force.
  bool ErasesInColour() const { return erasesInColour_; }
  // Whether count cells can be erased at once with ech, or to the line's end with el.
  bool CanEraseCells() const { return eraseCells_.Present(); }
  bool CanEraseLine() const { return !eraseLine_.empty(); }
  // Erases count cells from the cursor in pen (which only ech's blanks show), the cursor staying.
  void EraseCells(int count, const Pen& pen);
  // Erases from the cursor to the end of its line in pen.
  void EraseLine(const Pen& pen);
  // The bytes EraseCells(count) and EraseLine take, pen aside.
  std::size_t EraseCellsLength(int count) const { return eraseCells_.Length(count); }
  std::size_t EraseLineLength() const { return eraseLine_.size(); }
  // Moves the cursor to window position (y, x), counted from 0, the shortest way.
  void MoveTo(int y, int x);
  // The bytes MoveTo(y, x) would take now.
  std::size_t MoveLength(int y, int x) const;
  // Puts one character's bytes, which take one column, at the cursor in pen.
  void Put(std::string_view character, const Pen& pen);
  // Shows or hides the cursor.
  void ShowCursor(bool visible);
  // Leaves the terminal's colours and attributes as they were before the program, at once. The
  // cursor is shown by the modes' end, after the alternate screen (TerminalModes::Leave).
  void Restore();
  // Whether the window's bottom right cell can be written without the terminal scrolling.
  bool CanWriteLastCell() const { return lastCellSafe_; }
  // Sets the window's size: the cursor's place past its last column is not known.
  void SetSize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
  }
  // Writes the frame gathered so far to the terminal.
  void Flush();

 private:
  void SetPen(const Pen& pen);
  void AppendColour(bool foreground, int colour);
  // The moves along the cursor's row or column: one step and a count each way, an address.
  struct Axis {
    const std::string& step;
    const std::string& back;
    const OneNumberCode& stepBy;
    const OneNumberCode& backBy;
    const OneNumberCode& address;
  };
  // The shortest move along an axis, and its bytes' count (kNone: there is none).
  struct Choice {
    enum Way { kStay, kSteps, kBy, kAddress, kShortcut, kNone } way;
    std::size_t length;
  };
  // The shortest move from the cursor to a place, and its bytes' count.
  struct Move {
    enum Way { kAddress, kAlong, kReturn } way;
    std::size_t length;
    Choice vertical;
    Choice horizontal;
  };
  Axis Horizontal() const;
  Axis Vertical() const;
  Move ChooseMove(int y, int x) const;
  void AppendMove(std::string& out, int y, int x) const;
  std::size_t AddressLength(int y, int x) const;
  void AppendAddress(std::string& out, int y, int x) const;
  // The shortest move along axis from from to to, or shortcut where that is shorter.
  static Choice ChooseAlong(const Axis& axis, int from, int to, std::string_view shortcut);
  static void AppendAlong(std::string& out, const Axis& axis, const Choice& choice, int from,
                          int to, std::string_view shortcut);

  std::string frame_;
  // The terminal's state; a negative place, a visibility of -1 or penKnown_ false: not known.
  int cursorY_ = -1;
  int cursorX_ = -1;
  int cursorShown_ = -1;
  Pen pen_;
  bool penKnown_ = false;
  bool alternateKnown_ = false;  // whether pen_.alternateSet is what the terminal has
  int rows_ = 0;
  int columns_ = 0;

  // The description.
  std::string move_;           // cup
  bool standardMove_ = false;  // cup is CSI row;column H, made here without the parameter code
  std::string carriageReturn_;
  std::string down_;  // cud1, cuu1, cuf1, cub1
  std::string up_;
  std::string right_;
  std::string left_;
  OneNumberCode downBy_;  // cud, cuu, cuf, cub, hpa, vpa
  OneNumberCode upBy_;
  OneNumberCode rightBy_;
  OneNumberCode leftBy_;
  OneNumberCode column_;
  OneNumberCode row_;
  OneNumberCode eraseCells_;  // ech
  std::string eraseLine_;     // el
  ColourCode foreground_;     // setaf, or setf
  ColourCode background_;
  std::string plain_;  // sgr0
  std::string bold_;
  std::string reverse_;
  std::string underline_;
  std::string alternateOn_;  // smacs
  std::string alternateOff_;
  std::string hideCursor_;
  std::string showCursor_;
  std::string clear_;
  bool erasesInColour_ = false;       // bce
  bool plainLeavesAlternate_ = true;  // sgr0 also leaves the line-drawing set
  bool moveWithAttributes_ = true;    // msgr
  bool lastCellSafe_ = true;
  // The colour sequences made so far, by ANSI colour number.
  static constexpr std::size_t kCachedColours = 16;
  std::array<std::string, kCachedColours> foregrounds_{};
  std::array<std::string, kCachedColours> backgrounds_{};
};

}  // namespace console

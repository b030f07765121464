// The bytes that draw on the terminal, made from its description and gathered into one frame
// that goes out in one write. It keeps what the terminal shows now (the cursor's place and
// visibility, the colours and attributes in force) so that a frame says only what changes, and
// keeps the sequences it has made for colours so that each is made once. ncurses has read the
// description and set the terminal's modes; from then on the screen is drawn here alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// A terminal capability's bytes with any padding ("$<5>") left out, or "" when it has none.
std::string CapabilityBytes(const char* name);
// A colour number in the other of the two orders: the PC's (blue 1, red 4, as setf and setb
// count) and curses' (red 1, blue 4); the bright bit stays.
int SwapBlueAndRed(int colour);
// Writes bytes to the terminal (standard output) whole, unless it has gone.
void WriteToTerminal(std::string_view bytes);

// The colours and attributes a cell goes out in.
struct Pen {
  static constexpr int kOwnColour = -1;  // the terminal's own colour (the margin, the notice)
  static constexpr std::uint8_t kBold = 1;
  static constexpr std::uint8_t kReverse = 2;
  static constexpr std::uint8_t kUnderline = 4;

  int foreground = kOwnColour;  // a curses colour number, or kOwnColour
  int background = kOwnColour;
  std::uint8_t attributes = 0;  // kBold, kReverse, kUnderline
  bool alternateSet = false;    // the character is one of the terminal's line-drawing set
  bool operator==(const Pen&) const = default;
};

class TerminalOutput {
 public:
  // A capability that sets a colour, and whether it counts colours in the PC order (blue 1).
  struct ColourCode {
    std::string code;
    bool pcOrder = false;
  };

  // Reads the capabilities of the terminal ncurses has started on.
  TerminalOutput();

  // What the terminal shows is no longer known (a stop, a repaint): the next frame sets it all.
  void Forget();
  // Clears the whole window in the terminal's own colours; the cursor goes home.
  void Clear();
  // Moves the cursor to curses position (y, x), counted from 0.
  void MoveTo(int y, int x);
  // Puts one character's bytes, which take one column, at the cursor in pen.
  void Put(std::string_view character, const Pen& pen);
  // Shows or hides the cursor.
  void ShowCursor(bool visible);
  // Leaves the terminal's colours and attributes as they were before the program and shows the
  // cursor, at once.
  void Restore();
  // Whether the window's bottom right cell can be written without the terminal scrolling.
  bool CanWriteLastCell() const { return lastCellSafe_; }
  // Sets the window's width: the cursor's place past its last column is not known.
  void SetColumns(int width) { columns_ = width; }
  // Writes the frame gathered so far to the terminal.
  void Flush();

 private:
  static constexpr int kUnknownColour = Pen::kOwnColour - 1;

  void SetPen(const Pen& pen);
  void AppendColour(bool foreground, int colour);
  void AppendMove(int y, int x);

  std::string frame_;
  // The terminal's state; a negative place, a visibility of -1 or penKnown_ false: not known.
  int cursorY_ = -1;
  int cursorX_ = -1;
  int cursorShown_ = -1;
  Pen pen_;
  bool penKnown_ = false;
  bool alternateKnown_ = false;  // whether pen_.alternateSet is what the terminal has
  int columns_ = 0;

  // The description.
  std::string move_;           // cup
  bool standardMove_ = false;  // cup is CSI row;column H, made here without the parameter code
  ColourCode foreground_;      // setaf, or setf
  ColourCode background_;
  std::string ownColours_;  // op
  std::string plain_;       // sgr0
  std::string bold_;
  std::string reverse_;
  std::string underline_;
  std::string alternateOn_;  // smacs
  std::string alternateOff_;
  std::string hideCursor_;
  std::string showCursor_;
  std::string clear_;
  bool plainLeavesAlternate_ = true;  // sgr0 also leaves the line-drawing set
  bool moveWithAttributes_ = true;    // msgr
  bool lastCellSafe_ = true;
  // The colour sequences made so far, by curses colour number.
  static constexpr std::size_t kCachedColours = 16;
  std::array<std::string, kCachedColours> foregrounds_{};
  std::array<std::string, kCachedColours> backgrounds_{};
};

}  // namespace console

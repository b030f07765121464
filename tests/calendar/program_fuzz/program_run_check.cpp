// Runs the calendar on a device that checks the screen model each time the program asks for a
// key, so a broken invariant is caught at the key that broke it. The reference is the screen
// as the program first waits for a key (start-up drawn, the form open); what may change after
// that is the form's row, the title's two places, the week rows (compared with FillGrid) and
// the field editor's scan-code echo. Rows and columns count from 1; years are astronomical.
#include "program_run_check.h"

#include <array>
#include <exception>
#include <optional>
#include <sstream>
#include <string_view>

#include "calendar/main_program.h"
#include "calendar/month_grid.h"
#include "calendar_math/calendar_math.h"
#include "console/console.h"
#include "test_kit/test_device.h"
#include "texts/calendar_words.h"

namespace program_fuzz {
namespace {

using console::ScreenModel;

constexpr int kFormRow = 5;
constexpr int kFormFirstColumn = 17;
constexpr int kFormLastColumn = 63;
constexpr int kMonthFieldColumn = 23;
constexpr int kMonthFieldLength = 3;
constexpr int kYearTextColumn = 33;  // the sign place, then the digits
constexpr int kYearTextWidth = 5;
constexpr int kYearFieldColumn = 34;
constexpr int kYearFieldLength = 4;
constexpr int kEraFieldColumn = 47;

struct Label {
  int column;
  std::string_view text;
};
// The "Anno: " label's blank is the year's sign place, which the year overwrites.
constexpr Label kFormLabels[] = {
    {17, "Mese: "}, {28, "Anno:"}, {40, "Epoca: "}, {49, "(D=d.C. A=a.C.)"}};

constexpr int kTitleRow = 10;
constexpr int kTitleMonthColumn = 30;
constexpr int kTitleYearColumn = 42;
constexpr int kTitlePlaceWidth = 10;

constexpr int kFixedRows[] = {2, 3, 6, 7, 22};

constexpr int kGridTopRow = 11;
constexpr int kGridFirstWeekRow = 14;
constexpr int kGridBottomRow = 20;
constexpr int kGridFirstColumn = 22;
constexpr int kGridWidth = 36;
constexpr int kGridLastColumn = kGridFirstColumn + kGridWidth - 1;
constexpr int kGridCellWidth = 5;  // a vertical line starts every cell
constexpr int kWeekRows = 6;
constexpr std::uint8_t kVertical = 0xB3;

// The field editor echoes an unlisted scan code on row 20, columns 50-60; columns 50-57 lie on
// the grid's bottom border, which the next accepted month draws whole again, and the month's
// drawing blanks columns 58-60 as well.
constexpr int kEchoRow = 20;
constexpr int kEchoFirstColumn = 50;
constexpr int kEchoLastColumn = 60;
constexpr std::uint8_t kShiftTabScan = 15;
constexpr std::uint8_t kFirstExitScan = 59;

constexpr int kFieldColour = 14;  // the editor's colour for an open field's cells
constexpr int kExitForeground = 7;
constexpr int kExitBackground = 0;

constexpr std::int16_t kFirstYear = -4712;
constexpr std::int16_t kLastYear = 3000;
constexpr std::string_view kBeforeChristSuffix = " a.C.";
constexpr std::string_view kAfterChristSuffix = " d.C.";
constexpr std::size_t kMaxYearDigits = 4;
constexpr char kBeforeChrist = 'A';
constexpr char kAfterChrist = 'D';

const std::string kEscapeKey = "\x1b";

enum class Field { kNone, kMonth, kYear, kEra };

const char* FieldName(Field field) {
  switch (field) {
    case Field::kMonth:
      return "month";
    case Field::kYear:
      return "year";
    case Field::kEra:
      return "era";
    case Field::kNone:
      break;
  }
  return "none";
}

// Thrown from the device to stop the run at the first broken invariant.
struct CheckFailed {
  std::string what;
};

std::string Glyphs(const ScreenModel& screen, int row, int column, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text.push_back(static_cast<char>(screen.At(row, column + i).glyph));
  }
  return text;
}

int FieldColourCells(const ScreenModel& screen, int column, int length) {
  int count = 0;
  for (int i = 0; i < length; ++i) {
    count += screen.At(kFormRow, column + i).foreground == kFieldColour ? 1 : 0;
  }
  return count;
}

struct Title {
  std::int16_t month = 0;
  std::int16_t year = 0;  // astronomical
};

// The title line read back: nullopt with why set when it is neither blank nor a month name and
// a year of the range with its era.
std::optional<Title> ReadTitle(const ScreenModel& screen, bool& blank, std::string& why) {
  const std::string name = Glyphs(screen, kTitleRow, kTitleMonthColumn, kTitlePlaceWidth);
  const std::string year = Glyphs(screen, kTitleRow, kTitleYearColumn, kTitlePlaceWidth);
  const std::string blanks(kTitlePlaceWidth, ' ');
  blank = name == blanks && year == blanks;
  if (blank) {
    return std::nullopt;
  }
  Title title;
  for (std::int16_t month = 1; month <= 12; ++month) {
    if (name == texts::MonthName(month) + " ") {
      title.month = month;
    }
  }
  if (title.month == 0) {
    why = "the title's month place holds \"" + name + "\"";
    return std::nullopt;
  }
  // " 1582 d.C.": a blank, 1-4 digits without a leading zero, the era suffix, blanks.
  std::size_t digits = 0;
  while (1 + digits < year.size() && year[1 + digits] >= '0' && year[1 + digits] <= '9') {
    ++digits;
  }
  const std::string_view rest = std::string_view(year).substr(1 + digits);
  const bool before = rest.substr(0, kBeforeChristSuffix.size()) == kBeforeChristSuffix;
  const bool after = rest.substr(0, kAfterChristSuffix.size()) == kAfterChristSuffix;
  const bool filled =
      rest.find_first_not_of(' ', kAfterChristSuffix.size()) == std::string_view::npos;
  if (year[0] != ' ' || digits == 0 || digits > kMaxYearDigits || year[1] == '0' ||
      !(before || after) || !filled) {
    why = "the title's year place holds \"" + year + "\"";
    return std::nullopt;
  }
  const int number = std::stoi(year.substr(1, digits));
  title.year = static_cast<std::int16_t>(before ? 1 - number : number);
  if (title.year < kFirstYear || title.year > kLastYear) {
    why = "the title shows a year outside 4713 BC - AD 3000: \"" + year + "\"";
    return std::nullopt;
  }
  return title;
}

class Observer {
 public:
  // Checks the screen as the program waits for the next key; throws CheckFailed.
  void Check() {
    const ScreenModel& screen = console::Model();
    if (screen.CursorRow() < 1 || screen.CursorRow() > ScreenModel::kRows ||
        screen.CursorColumn() < 1 || screen.CursorColumn() > ScreenModel::kColumns) {
      Fail("the cursor stands off the screen");
    }
    if (!reference_) {
      TakeReference(screen);
    }
    const Field field = ActiveField(screen);
    for (const Label& label : kFormLabels) {
      if (Glyphs(screen, kFormRow, label.column, static_cast<int>(label.text.size())) !=
          label.text) {
        Fail("the form's label \"" + std::string(label.text) + "\" was overwritten");
      }
    }
    bool blank = false;
    std::string why;
    const std::optional<Title> title = ReadTitle(screen, blank, why);
    if (previous_ == Field::kEra && field == Field::kMonth) {
      // The form returned an entry and opened again: the only way from the era to the month.
      ++summary_.accepted;
      echoSinceMonth_ = false;
      if (!title) {
        Fail("after an accepted entry " + (blank ? std::string("the title is blank") : why));
      }
      CheckReopenedForm(screen, *title);
    } else if (summary_.accepted == 0 && !blank) {
      Fail("the title was drawn before any entry was accepted");
    } else if (summary_.accepted > 0 && !title) {
      Fail(blank ? std::string("the title was blanked") : why);
    }
    CheckCells(screen, title ? ExpectedWeekRows(title->month, title->year) : EmptyWeekRows());
    previous_ = field;
  }

  // Notes the key about to be handed to the program.
  void Handed(const std::string& key) {
    ++summary_.keysHanded;
    lastKey_ = key;
    fieldAtLastKey_ = previous_;
    if (key.size() == 2 && key[0] == '\0') {
      const auto scan = static_cast<std::uint8_t>(key[1]);
      if (scan < kFirstExitScan && scan != kShiftTabScan) {
        echoSinceMonth_ = true;
      }
    }
  }

  // Checks the way Main returned with status.
  void CheckExit(int status) {
    summary_.exited = true;
    if (status != 0) {
      Fail("Main returned " + std::to_string(status));
    }
    if (lastKey_ != kEscapeKey || fieldAtLastKey_ != Field::kMonth) {
      Fail(std::string("Main returned after a key other than Esc in the month field (field ") +
           FieldName(fieldAtLastKey_) + ")");
    }
    const ScreenModel& screen = console::Model();
    for (int row = 1; row <= ScreenModel::kRows; ++row) {
      for (int column = 1; column <= ScreenModel::kColumns; ++column) {
        const console::Cell& cell = screen.At(row, column);
        if (cell.glyph != ' ' || cell.foreground != kExitForeground ||
            cell.background != kExitBackground) {
          Fail("the exit screen is not blank in 7 on 0 at " + Place(row, column));
        }
      }
    }
  }

  const RunSummary& Summary() const { return summary_; }

  [[noreturn]] void Fail(const std::string& what) const {
    std::ostringstream out;
    out << "after " << summary_.keysHanded << " keys";
    if (summary_.keysHanded > 0) {
      out << " (the last " << KeysScript({lastKey_}) << " in the " << FieldName(fieldAtLastKey_)
          << " field)";
    }
    out << ": " << what;
    throw CheckFailed{out.str()};
  }

 private:
  static std::string Place(int row, int column) {
    return "row " + std::to_string(row) + ", column " + std::to_string(column);
  }

  void TakeReference(const ScreenModel& screen) {
    reference_ = screen;
    // The first screen itself is compared with golden files elsewhere; here only the frame's
    // vertical lines, which the week rows must keep.
    for (int row = kGridTopRow + 1; row < kGridBottomRow; ++row) {
      for (int column = kGridFirstColumn; column <= kGridLastColumn; column += kGridCellWidth) {
        if (row != kGridFirstWeekRow - 1 && screen.At(row, column).glyph != kVertical) {
          Fail("the first screen's grid has no vertical line at " + Place(row, column));
        }
      }
    }
  }

  Field ActiveField(const ScreenModel& screen) const {
    // An open field shows its cells in yellow but for the one under the cursor; a finished one
    // is all light red. The era field has a single cell, so it is open when the others are not.
    const bool month = FieldColourCells(screen, kMonthFieldColumn, kMonthFieldLength) > 0;
    const bool year = FieldColourCells(screen, kYearFieldColumn, kYearFieldLength) > 0;
    if (month && year) {
      Fail("the month and year fields both look open");
    }
    return month ? Field::kMonth : year ? Field::kYear : Field::kEra;
  }

  // The form opened again after an entry starts from what it returned: the title's month, the
  // era A or D, and the title's year as that era writes it (a negative year typed with "D" is
  // astronomical already, so the title shows it before Christ and the form as it was typed).
  void CheckReopenedForm(const ScreenModel& screen, const Title& title) const {
    const std::string abbreviation = texts::MonthName(title.month).substr(0, kMonthFieldLength);
    if (Glyphs(screen, kFormRow, kMonthFieldColumn, kMonthFieldLength) != abbreviation) {
      Fail("the reopened form's month is not the title's " + abbreviation);
    }
    const auto era = static_cast<char>(screen.At(kFormRow, kEraFieldColumn).glyph);
    if (era != kBeforeChrist && era != kAfterChrist) {
      Fail(std::string("the reopened form's era is ") + era);
    }
    const int written = era == kBeforeChrist ? 1 - title.year : title.year;
    std::string yearText = texts::NumberText(written);
    yearText.resize(kYearTextWidth, ' ');
    const std::string shown = Glyphs(screen, kFormRow, kYearTextColumn, kYearTextWidth);
    if (shown != yearText) {
      Fail("the reopened form's year \"" + shown + "\" is not the title's \"" + yearText + "\"");
    }
  }

  // The week rows FillGrid gives for the month; the program's own rows are left as they were.
  const std::array<std::string, kWeekRows>& ExpectedWeekRows(std::int16_t month,
                                                             std::int16_t year) {
    if (expectedMonth_ != month || expectedYear_ != year) {
      expected_ = calendar::MonthWeekRows(calendar_math::FirstWeekday(month, year),
                                          calendar_math::DaysInMonth(month, year),
                                          calendar_math::DateToJulianDay(1, month, year) - 1.0);
      expectedMonth_ = month;
      expectedYear_ = year;
    }
    return expected_;
  }

  static const std::array<std::string, kWeekRows>& EmptyWeekRows() {
    static const std::array<std::string, kWeekRows> rows = calendar::MonthWeekRows(0, 0, 0.0);
    return rows;
  }

  void CheckCells(const ScreenModel& screen, const std::array<std::string, kWeekRows>& weeks) {
    const ScreenModel& reference = *reference_;
    for (int row = 1; row <= ScreenModel::kRows; ++row) {
      for (int column = 1; column <= ScreenModel::kColumns; ++column) {
        const console::Cell& cell = screen.At(row, column);
        const console::Cell& before = reference.At(row, column);
        const bool sameColours =
            cell.foreground == before.foreground && cell.background == before.background;
        const bool inGrid = column >= kGridFirstColumn && column <= kGridLastColumn;
        if (row == kFormRow && column >= kFormFirstColumn && column <= kFormLastColumn) {
          continue;
        }
        if (row == kTitleRow &&
            ((column >= kTitleMonthColumn && column < kTitleMonthColumn + kTitlePlaceWidth) ||
             (column >= kTitleYearColumn && column < kTitleYearColumn + kTitlePlaceWidth))) {
          if (!sameColours) {
            Fail("the title is not in the screen colours at " + Place(row, column));
          }
          continue;
        }
        if (row >= kGridFirstWeekRow && row < kGridFirstWeekRow + kWeekRows && inGrid) {
          const auto week = static_cast<std::size_t>(row - kGridFirstWeekRow);
          const auto offset = static_cast<std::size_t>(column - kGridFirstColumn);
          if (cell.glyph != static_cast<std::uint8_t>(weeks[week][offset]) || !sameColours) {
            const bool frame = (column - kGridFirstColumn) % kGridCellWidth == 0;
            Fail(std::string(frame ? "the grid's frame" : "the week row") + " differs at " +
                 Place(row, column) + " from FillGrid's");
          }
          continue;
        }
        const bool echoColumn =
            row == kEchoRow && column >= kEchoFirstColumn && column <= kEchoLastColumn;
        if (echoColumn && echoSinceMonth_) {
          continue;
        }
        if (!(cell == before)) {
          std::string part = "a cell outside the form, title and grid";
          for (const int fixed : kFixedRows) {
            part = row == fixed ? "the fixed line" : part;
          }
          if (inGrid && row >= kGridTopRow && row <= kGridBottomRow) {
            part = "the grid's frame";
          }
          Fail(part + " changed at " + Place(row, column) + ": glyph " +
               std::to_string(cell.glyph) + " for " + std::to_string(before.glyph));
        }
      }
    }
  }

  std::optional<ScreenModel> reference_;
  Field previous_ = Field::kNone;
  Field fieldAtLastKey_ = Field::kNone;
  std::string lastKey_;
  bool echoSinceMonth_ = false;  // an echo since the last accepted month
  std::int16_t expectedMonth_ = 0;
  std::int16_t expectedYear_ = 0;
  std::array<std::string, kWeekRows> expected_;
  RunSummary summary_;
};

// The test device with the observer between the program and each key.
class CheckingDevice : public console::Device {
 public:
  CheckingDevice(const ProgramRun& run, Observer& observer)
      : keys_(run.keys, run.today), observer_(observer) {}

  std::string PollKey() override {
    observer_.Check();
    std::string key = keys_.PollKey();
    if (!key.empty()) {
      observer_.Handed(key);
    }
    return key;
  }
  void WaitForKey() override {
    observer_.Check();
    keys_.WaitForKey();
  }
  void PlayNotes(const std::vector<console::Note>& notes) override { keys_.PlayNotes(notes); }
  void Beep() override { keys_.Beep(); }
  std::string Today() override { return keys_.Today(); }

 private:
  console::TestDevice keys_;
  Observer& observer_;
};

}  // namespace

std::string CheckProgramRun(const ProgramRun& run, RunSummary* summary) {
  Observer observer;
  CheckingDevice device(run, observer);
  std::string failure;
  {
    console::ScopedDevice guard(device);
    try {
      const int status = calendar::Main();
      observer.CheckExit(status);
    } catch (const CheckFailed& failed) {
      failure = failed.what;
    } catch (const console::KeyScriptExhausted&) {
      // The normal end of a run: the screen after the last key was checked as the program
      // asked for the next one.
    } catch (const std::exception& error) {
      failure = std::string("the program threw: ") + error.what();
    }
  }
  if (summary != nullptr) {
    *summary = observer.Summary();
  }
  return failure;
}

std::vector<std::string> DecodeKeys(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> keys;
  std::size_t position = 0;
  while (position < size) {
    const std::uint8_t byte = data[position];
    if (byte != 0) {
      keys.emplace_back(1, static_cast<char>(byte));
      ++position;
    } else if (position + 1 < size && data[position + 1] != 0) {
      keys.push_back(std::string(1, '\0') + static_cast<char>(data[position + 1]));
      position += 2;
    } else if (position + 2 < size) {
      const bool character = data[position + 2] % 2 == 0;
      keys.push_back(character ? std::string(1, '\0') : std::string(2, '\0'));
      position += 3;
    } else {
      break;
    }
  }
  return keys;
}

std::string KeysScript(const std::vector<std::string>& keys) {
  std::string script;
  for (const std::string& key : keys) {
    if (key.size() == 2 && key[0] == '\0') {
      script += "<x" + std::to_string(static_cast<std::uint8_t>(key[1])) + ">";
      continue;
    }
    const auto byte = static_cast<std::uint8_t>(key.empty() ? 0 : key[0]);
    if (byte == '<') {
      script += "<<>";
    } else if (byte >= ' ' && byte <= '~') {
      script.push_back(static_cast<char>(byte));
    } else {
      script += "<#" + std::to_string(byte) + ">";
    }
  }
  return script;
}

}  // namespace program_fuzz

// The main program: the fixed screen, then the date form and the chosen month in turn until Esc.
// It owns the program's state for the whole run; rows and columns count from 1, and the year is
// astronomical (1 BC = 0) between an accepted form and the next opening of the form.
#include "calendar/main_program.h"

#include <cstdint>
#include <string>

#include "calendar/date_form.h"
#include "calendar/month_grid.h"
#include "calendar/screen_text.h"
#include "calendar_math/calendar_math.h"
#include "calendar_math/month_shape.h"
#include "console/console.h"
#include "texts/calendar_words.h"
#include "texts/catalogue.h"
#include "texts/reform_line.h"

namespace calendar {
namespace {

// The program's state, handed by reference to the form; set afresh at every start-up. The
// options Main is given stay its parameter, passed on to what needs them.
std::int16_t month = 0;             // 1 = January ... 12 = December
std::int16_t year = 0;              // historical while the form is open, astronomical after it
std::string era;                    // "D" after Christ, "A" before Christ (the catalogue's)
field_editor::ExitKey exitKey = 0;  // 27 when the form ended with Esc
std::int16_t dayCount = 0;
std::int16_t weekdayOfFirst = 0;  // of the month's first day: 0 = Sunday ... 6 = Saturday
calendar_math::JulianDay dayBeforeFirst = 0.0;  // the day before the month's first day

constexpr std::int16_t kScreenForeground = 7;
constexpr std::int16_t kScreenBackground = 9;  // shown as blue
constexpr std::int16_t kExitForeground = 7;
constexpr std::int16_t kExitBackground = 0;

constexpr std::int16_t kFormRow = 5;
constexpr std::int16_t kTitleRow = 10;
constexpr std::int16_t kMonthNameColumn = 30;
constexpr std::int16_t kYearColumn = 42;
constexpr std::size_t kTitlePlaceWidth = 10;
constexpr std::int16_t kGridRow = 11;
constexpr std::int16_t kGridColumn = 22;
// The field editor's echo of an unlisted scan code on the grid's bottom row runs past the
// grid's right edge, to column 60 at most; drawing a month blanks what it left there.
constexpr std::int16_t kEchoRow = 20;
constexpr std::int16_t kEchoPastGridColumn = 58;
constexpr std::size_t kEchoPastGridWidth = 3;

// A fixed line: its place, and which of the catalogue's screen texts stands there.
struct FixedLine {
  std::int16_t row;
  std::int16_t column;
  std::string_view texts::ScreenTexts::*text;
};

// Written once at start, in this order; the reform's line goes between the first two.
constexpr FixedLine kTitleLine = {2, 13, &texts::ScreenTexts::title};
constexpr FixedLine kFixedLines[] = {
    {6, 15, &texts::ScreenTexts::monthHint},
    {7, 12, &texts::ScreenTexts::yearZeroHint},
    {22, 28, &texts::ScreenTexts::escHint},
};

void WriteFixedLine(const FixedLine& line) {
  WriteAt(line.row, line.column, std::string(texts::Shown().screen.*line.text));
}

// The reform's line stands on row 3 centred like the title above it: its middle at column 40,
// so today's 52 characters start at column 14.
constexpr std::int16_t kReformRow = 3;
constexpr int kReformLineMiddle = 40;

void WriteReformLine(calendar_math::JulianDay reform) {
  const std::string line = texts::ReformLine(reform);
  const int column = kReformLineMiddle - static_cast<int>(line.size() / 2);
  WriteAt(kReformRow, static_cast<std::int16_t>(column < 1 ? 1 : column), line);
}

void StartUp(const ScreenOptions& options) {
  month = 0;
  year = 0;
  era = texts::Shown().calendar.afterChristLetter;
  exitKey = 0;
  dayCount = 0;
  weekdayOfFirst = 0;
  dayBeforeFirst = 0.0;

  console::SetColours(kScreenForeground, kScreenBackground);
  console::ClearScreen();
  WriteFixedLine(kTitleLine);
  WriteReformLine(options.reform);
  for (const FixedLine& line : kFixedLines) {
    WriteFixedLine(line);
  }
  SetWeekStart(options.weekStart);
  ResetGrid(kGridRow, kGridColumn);

  ReadToday(month, year);
  era = texts::Shown().calendar.afterChristLetter;
}

void DrawTitleLine() {
  const std::string blanks(kTitlePlaceWidth, ' ');
  WriteAt(kTitleRow, kMonthNameColumn, blanks);
  WriteAt(kTitleRow, kMonthNameColumn, texts::MonthName(month));
  WriteAt(kTitleRow, kYearColumn, blanks);
  WriteAt(kTitleRow, kYearColumn, texts::TitleYearText(year));
}

}  // namespace

int Main(const ScreenOptions& options) {
  StartUp(options);
  for (;;) {
    // The form takes the year as the user writes it; the previous pass left it astronomical.
    if (era == texts::Shown().calendar.beforeChristLetter) {
      year = static_cast<std::int16_t>(1 - year);
    }
    DateForm(kFormRow, month, year, era, exitKey);
    if (exitKey == field_editor::kEscapeKey) {
      break;
    }
    // The field editor leaves its own colours set; the month is drawn in the screen colours.
    console::SetColours(kScreenForeground, kScreenBackground);
    // The month's first day is its 1st unless the reform drops the month's beginning.
    const calendar_math::MonthShape shape =
        calendar_math::MonthShapeOf(month, year, options.reform);
    dayCount = shape.dayCount;
    weekdayOfFirst = shape.weekdayOfFirst;
    dayBeforeFirst = shape.dayBeforeFirst;
    FillGrid(weekdayOfFirst, dayCount, dayBeforeFirst, options.reform);
    DrawTitleLine();
    DrawGrid(kGridRow, kGridColumn);
    WriteAt(kEchoRow, kEchoPastGridColumn, std::string(kEchoPastGridWidth, ' '));
  }
  console::SetColours(kExitForeground, kExitBackground);
  console::ClearScreen();
  return 0;
}

}  // namespace calendar

// The date form on one screen row: labels, the month, year and era fields asked in turn through
// the field editor, each entry checked and refused with the system beep. Columns count from 1;
// the year is historical (no year 0, with an era letter) while the form is open and
// astronomical (1 BC = 0) once it returns.
#include "calendar/date_form.h"

#include <string>

#include "calendar/screen_text.h"
#include "console/console.h"
#include "field_editor/field_looks.h"
#include "texts/calendar_words.h"
#include "texts/catalogue.h"
#include "texts/numbers.h"

namespace calendar {
namespace {

constexpr std::int16_t kMonthLabelColumn = 17;
constexpr std::int16_t kMonthFieldColumn = 23;
constexpr auto kMonthFieldLength = static_cast<std::int16_t>(texts::kMonthAbbreviationLength);
constexpr std::int16_t kYearLabelColumn = 28;
constexpr std::int16_t kYearTextColumn = 33;  // the sign place before the year's digits
constexpr std::int16_t kYearTextWidth = 5;
constexpr std::int16_t kYearFieldColumn = 34;
constexpr std::int16_t kYearFieldLength = 4;
constexpr std::int16_t kEraLabelColumn = 40;
constexpr std::int16_t kEraFieldColumn = 47;
constexpr std::int16_t kEraFieldLength = 1;
constexpr std::int16_t kEraHintColumn = 49;

constexpr std::int16_t kLabelColour = 7;

// The accepted range in astronomical years: 4713 BC to AD 3000.
constexpr std::int16_t kFirstYear = -4712;
constexpr std::int16_t kLastYear = 3000;

enum class Step { kMonth, kYear, kEra };

std::int16_t CurrentYear() {
  std::int16_t month = 0;
  std::int16_t year = 0;
  ReadToday(month, year);
  return year;
}

void DrawOpening(std::int16_t row, std::int16_t year, const std::string& era) {
  const texts::ScreenTexts& screen = texts::Shown().screen;
  WriteAt(row, kMonthLabelColumn, std::string(screen.monthLabel));
  WriteAt(row, kYearLabelColumn, std::string(screen.yearLabel));
  WriteAt(row, kYearTextColumn, std::string(static_cast<std::size_t>(kYearTextWidth), ' '));
  field_editor::UseLook(field_editor::kValueLook);
  WriteAt(row, kYearTextColumn, texts::NumberText(year));
  WriteAt(row, kEraFieldColumn, era);
  console::SetColours(kLabelColour);
  WriteAt(row, kEraLabelColumn, std::string(screen.eraLabel));
  WriteAt(row, kEraHintColumn, std::string(screen.eraHint));
}

}  // namespace

void DateForm(std::int16_t row, std::int16_t& month, std::int16_t& year, std::string& era,
              field_editor::ExitKey& exitKey) {
  DrawOpening(row, year, era);
  std::string monthText = texts::MonthAbbreviation(month);
  std::string yearText;

  Step step = Step::kMonth;
  for (;;) {
    switch (step) {
      case Step::kMonth: {
        exitKey = 0;
        field_editor::EditField(row, kMonthFieldColumn, kMonthFieldLength,
                                field_editor::kUpperCaseText, monthText, exitKey);
        if (exitKey == field_editor::kEscapeKey) {
          return;
        }
        const std::int16_t chosen = texts::MatchMonth(monthText);
        if (chosen == 0) {
          console::Beep();
          break;
        }
        month = chosen;
        step = Step::kYear;
        break;
      }
      case Step::kYear: {
        // The field shows its own sign: the sign place before it is blank while it is edited
        // (a "-" left there by the opening would read "--5"), and stays so until the form
        // opens again.
        field_editor::UseLook(field_editor::kValueLook);
        WriteAt(row, kYearTextColumn, " ");
        console::SetColours(kLabelColour);
        exitKey = 0;
        yearText = texts::NumberText(year);
        field_editor::EditField(row, kYearFieldColumn, kYearFieldLength, field_editor::kInteger,
                                yearText, exitKey);
        if (exitKey == field_editor::kEscapeKey) {
          step = Step::kMonth;
          break;
        }
        year = texts::ReadFieldNumber(yearText);
        if (year == 0) {
          console::Beep();
          break;
        }
        step = Step::kEra;
        break;
      }
      case Step::kEra: {
        exitKey = 0;
        field_editor::EditField(row, kEraFieldColumn, kEraFieldLength, field_editor::kUpperCaseText,
                                era, exitKey);
        if (exitKey == field_editor::kEscapeKey) {
          step = Step::kYear;
          break;
        }
        const texts::CalendarWords& words = texts::Shown().calendar;
        const bool beforeChrist = era == words.beforeChristLetter;
        if (!beforeChrist && era != words.afterChristLetter) {
          console::Beep();
          break;
        }
        // A year typed before Christ becomes astronomical: 1 BC is 0, 44 BC is -43. The
        // field holds -999 to 9999, so 1 - year stays well inside 16 bits.
        const std::int16_t astronomical = beforeChrist ? static_cast<std::int16_t>(1 - year) : year;
        if (astronomical < kFirstYear || astronomical > kLastYear) {
          console::Beep();
          year = CurrentYear();
          era = words.afterChristLetter;
          field_editor::UseLook(field_editor::kValueLook);
          WriteAt(row, kEraFieldColumn, era);
          console::SetColours(kLabelColour);
          step = Step::kYear;
          break;
        }
        year = astronomical;
        return;
      }
    }
  }
}

}  // namespace calendar

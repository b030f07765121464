// Whole sessions of the calendar on the test device, from start-up to Esc: the first screen,
// the title line and grid of accepted months, the refusals with their beeps, the Esc chain and
// the exit screen. Screens are checked as the user sees them, rows and columns from 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "calendar/main_program.h"
#include "calendar/screen_options.h"
#include "calendar_math/calendar_math.h"
#include "console/console.h"
#include "console/cp437.h"
#include "session.h"
#include "test_kit/screen_dump.h"
#include "test_kit/test_device.h"

namespace calendar_test {
namespace {

constexpr int kColumns = console::ScreenModel::kColumns;
constexpr int kRows = console::ScreenModel::kRows;
const std::string kBlankRow(kColumns, ' ');

// The reform whose first Gregorian day is this Gregorian date.
calendar_math::JulianDay FirstGregorian(std::int16_t day, std::int16_t month, std::int16_t year) {
  return calendar_math::DateToJulianDay(day, month, year, calendar_math::kGregorianEverywhere);
}

// Row 10 as it should read: the month's 9-character name at column 30, the year at column 42.
std::string TitleRow(const std::string& name, const std::string& yearText) {
  std::string row = kBlankRow;
  row.replace(29, name.size(), name);
  row.replace(41, yearText.size(), yearText);
  return row;
}

// The grid's first week row (screen row 14, columns 22-57) as UTF-8.
std::string FirstWeek(const console::ScreenModel& screen) {
  return console::Cp437ToUtf8(screen.RowText(14).substr(21, 36));
}

// Every cell of the title line and the grid (rows 10-20, columns 22-57) in 7 on blue.
void ExpectMonthInScreenColours(const console::ScreenModel& screen) {
  for (int row = 10; row <= 20; ++row) {
    for (int column = 22; column <= 57; ++column) {
      const console::Cell& cell = screen.At(row, column);
      if (cell.foreground != 7 || cell.background != 1) {
        ADD_FAILURE() << "row " << row << ", column " << column << ": " << int{cell.foreground}
                      << " on " << int{cell.background};
        return;
      }
    }
  }
}

TEST(CalendarSession, FirstScreen) {
  const Session session = RunMain("|<Esc>");
  ASSERT_EQ(session.snapshots.size(), 1u);
  const console::ScreenModel& screen = session.snapshots[0].screen;
  EXPECT_EQ(ActiveField(screen), "month");
  EXPECT_EQ(FormText(screen), "Mese: DIC  Anno: 2026  Epoca: D (D=d.C. A=a.C.)");
  EXPECT_EQ(screen.RowText(10), kBlankRow);
  test_support::ExpectGoldenScreen(screen, "calendar_first_screen");
}

// The credit line stands at row 3 from column 14 and is exactly 52 characters long.
TEST(CalendarSession, CreditLineIsFiftyTwoCharacters) {
  const Session session = RunMain("|<Esc>");
  ASSERT_EQ(session.snapshots.size(), 1u);
  const std::string row = session.snapshots[0].screen.RowText(3);
  const std::size_t first = row.find_first_not_of(' ');
  const std::size_t last = row.find_last_not_of(' ');
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(first + 1, 14u);
  EXPECT_EQ(last - first + 1, 52u);
}

struct AcceptedCase {
  const char* label;
  std::string entry;     // the keys of one accepted form, from the first screen
  const char* name;      // row 10 from column 30
  const char* yearText;  // row 10 from column 42
  const char* firstWeek;
  const char* reopenedForm;  // row 5 when the form asks again
};

TEST(CalendarSession, AcceptedEntryShowsTheMonthAndReopensTheForm) {
  const AcceptedCase cases[] = {
      {"Enter three times: the current month", "<Enter><Enter><Enter>", "DICEMBRE ", " 2026 d.C.",
       "│    │    │  1 │  2 │  3 │  4 │  5 │", "Mese: DIC  Anno: 2026  Epoca: D (D=d.C. A=a.C.)"},
      {"a month typed in small letters", "set<Enter><Enter><Enter>", "SETTEMBRE", " 2026 d.C.",
       "│    │    │  1 │  2 │  3 │  4 │  5 │", "Mese: SET  Anno: 2026  Epoca: D (D=d.C. A=a.C.)"},
      {"1 BC reopens as 1 A", "<Enter>" + Year("1") + "a<Enter>", "DICEMBRE ", " 1 a.C.",
       "│    │    │    │  1 │  2 │  3 │  4 │", "Mese: DIC  Anno: 1     Epoca: A (D=d.C. A=a.C.)"},
      {"44 BC", "<Enter>" + Year("44") + "A<Enter>", "DICEMBRE ", " 44 a.C.",
       "│    │    │    │    │    │  1 │  2 │", "Mese: DIC  Anno: 44    Epoca: A (D=d.C. A=a.C.)"},
      {"January 4713 BC, the first month", "gen<Enter>" + Year("4713") + "A<Enter>", "GENNAIO  ",
       " 4713 a.C.", "│    │  1 │  2 │  3 │  4 │  5 │  6 │",
       "Mese: GEN  Anno: 4713  Epoca: A (D=d.C. A=a.C.)"},
      {"AD 3000, the last year", "<Enter>" + Year("3000") + "<Enter>", "DICEMBRE ", " 3000 d.C.",
       "│    │  1 │  2 │  3 │  4 │  5 │  6 │", "Mese: DIC  Anno: 3000  Epoca: D (D=d.C. A=a.C.)"},
      {"-5 with D is 6 BC, reopens as typed", "<Enter>" + Year("-5") + "<Enter>", "DICEMBRE ",
       " 6 a.C.", "│    │    │    │  1 │  2 │  3 │  4 │",
       "Mese: DIC  Anno:-5     Epoca: D (D=d.C. A=a.C.)"},
      {"-5 with A is AD 6, reopens as typed", "<Enter>" + Year("-5") + "A<Enter>", "DICEMBRE ",
       " 6 d.C.", "│    │    │    │  1 │  2 │  3 │  4 │",
       "Mese: DIC  Anno:-5     Epoca: A (D=d.C. A=a.C.)"},
      {"a one-digit year after a four-digit one leaves nothing behind",
       "<Enter><Enter><Enter><Enter>" + Year("5") + "<Enter>", "DICEMBRE ", " 5 d.C.",
       "│    │    │  1 │  2 │  3 │  4 │  5 │", "Mese: DIC  Anno: 5     Epoca: D (D=d.C. A=a.C.)"},
  };
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Session session = RunMain(c.entry + "|<Esc>");
    ASSERT_EQ(session.snapshots.size(), 1u);
    const console::ScreenModel& screen = session.snapshots[0].screen;
    EXPECT_EQ(screen.RowText(10), TitleRow(c.name, c.yearText));
    EXPECT_EQ(FirstWeek(screen), c.firstWeek);
    EXPECT_EQ(ActiveField(screen), "month");
    EXPECT_EQ(FormText(screen), c.reopenedForm);
    ExpectMonthInScreenColours(screen);
    EXPECT_EQ(session.beeps, 0);
    EXPECT_EQ(session.status, 0);
  }
}

// October 1582 with the ten days of the reform left out, while the form asks again.
TEST(CalendarSession, October1582) {
  const Session session = RunMain("ott<Enter>" + Year("1582") + "D<Enter>|<Esc>");
  ASSERT_EQ(session.snapshots.size(), 1u);
  test_support::ExpectGoldenScreen(session.snapshots[0].screen, "calendar_october_1582");
}

struct RefusalCase {
  const char* label;
  std::string entry;  // from the first screen up to the refusal
  std::string back;   // the Esc keys that leave from the field asked again
  const char* field;  // the field asked again
  const char* form;   // row 5 (columns 17-63) when it is asked again
  int eraColour;      // the foreground of the era cell then
};

TEST(CalendarSession, RefusedEntryBeepsAndAsksAgain) {
  const RefusalCase cases[] = {
      {"a month that is no abbreviation", "xyz<Enter>", "<Esc>", "month",
       "Mese: XYZ  Anno: 2026  Epoca: D (D=d.C. A=a.C.)", 12},
      {"a month shorter than three letters", "ge<Del><Enter>", "<Esc>", "month",
       "Mese: GE   Anno: 2026  Epoca: D (D=d.C. A=a.C.)", 12},
      {"year 0", "<Enter>" + Year("0"), "<Esc><Esc>", "year",
       "Mese: DIC  Anno: 0\xB1\xB1\xB1  Epoca: D (D=d.C. A=a.C.)", 12},
      {"an empty year reads as 0", "<Enter>" + Year(""), "<Esc><Esc>", "year",
       "Mese: DIC  Anno: 0\xB1\xB1\xB1  Epoca: D (D=d.C. A=a.C.)", 12},
      {"4714 BC offers the current year and D", "<Enter>" + Year("4714") + "A<Enter>", "<Esc><Esc>",
       "year", "Mese: DIC  Anno: 2026  Epoca: D (D=d.C. A=a.C.)", 12},
      {"3001 AD offers the current year and D", "<Enter>" + Year("3001") + "<Enter>", "<Esc><Esc>",
       "year", "Mese: DIC  Anno: 2026  Epoca: D (D=d.C. A=a.C.)", 12},
      {"an era other than A or D", "<Enter><Enter>x<Enter>", "<Esc><Esc><Esc>", "era",
       "Mese: DIC  Anno: 2026  Epoca: X (D=d.C. A=a.C.)", 11},
      {"a blank era", "<Enter><Enter><Del><Enter>", "<Esc><Esc><Esc>", "era",
       "Mese: DIC  Anno: 2026  Epoca: \xB1 (D=d.C. A=a.C.)", 11},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Session session = RunMain(c.entry + "|" + c.back);
    ASSERT_EQ(session.snapshots.size(), 1u);
    const Snapshot& asked = session.snapshots[0];
    EXPECT_EQ(asked.beeps, 1);
    EXPECT_EQ(ActiveField(asked.screen), c.field);
    EXPECT_EQ(FormText(asked.screen), c.form);
    EXPECT_EQ(int{asked.screen.At(5, 47).foreground}, c.eraColour);
    EXPECT_EQ(asked.screen.RowText(10), kBlankRow) << "nothing was accepted";
    EXPECT_EQ(session.status, 0);
    EXPECT_EQ(session.beeps, 1);
  }
}

// Every control character that reaches the program as a key (the terminal gives Ctrl+J and DEL
// as Enter and Backspace, Ctrl+Space as no key), typed into the month field of the first
// screen: Tab and Enter accept the month, Backspace deletes the letter under the cursor, any
// other is typed as its glyph. None changes a cell outside the form's line or beeps.
TEST(CalendarSession, ControlCharactersInTheMonthFieldActOnlyOnIt) {
  constexpr int kFormRow = 5;
  constexpr int kMonthColumn = 23;
  constexpr int kCursorColour = 11;
  const Session start = RunMain("|");
  ASSERT_EQ(start.snapshots.size(), 1u);
  const console::ScreenModel& before = start.snapshots[0].screen;
  const std::string restOfForm = FormText(before).substr(sizeof "Mese: DIC" - 1);
  for (int code = 1; code < 32; ++code) {
    if (code == 10 || code == 27) {
      continue;  // Ctrl+J never arrives as itself; Esc leaves the program
    }
    SCOPED_TRACE(code);
    const Session session = RunMain("<#" + std::to_string(code) + ">|");
    ASSERT_EQ(session.snapshots.size(), 1u);
    const console::ScreenModel& after = session.snapshots[0].screen;
    EXPECT_EQ(session.snapshots[0].beeps, 0);
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns && row != kFormRow; ++column) {
        ASSERT_EQ(after.At(row, column), before.At(row, column))
            << "row " << row << ", column " << column;
      }
    }
    if (code == '\t' || code == '\r') {
      EXPECT_EQ(ActiveField(after), "year");
      EXPECT_EQ(FormText(after), FormText(before));
      continue;
    }
    const bool backspace = code == '\b';  // the emptied last cell shows the fill, 177
    const std::string month = backspace ? "IC\xB1" : static_cast<char>(code) + std::string("IC");
    EXPECT_EQ(FormText(after), "Mese: " + month + restOfForm);
    const int cursor = backspace ? kMonthColumn : kMonthColumn + 1;
    EXPECT_EQ(int{after.At(kFormRow, cursor).foreground}, kCursorColour);
  }
}

// Esc goes back from the era to the year, from the year to the month, and from the month ends
// the program: the screen cleared to light grey on black, status 0, no beep.
TEST(CalendarSession, EscStepsBackFieldByFieldThenExits) {
  const Session session = RunMain("<Enter><Enter>|<Esc>|<Esc>|<Esc>");
  ASSERT_EQ(session.snapshots.size(), 3u);
  EXPECT_EQ(ActiveField(session.snapshots[0].screen), "era");
  EXPECT_EQ(ActiveField(session.snapshots[1].screen), "year");
  EXPECT_EQ(ActiveField(session.snapshots[2].screen), "month");
  EXPECT_EQ(session.status, 0);
  EXPECT_EQ(session.beeps, 0);
  EXPECT_EQ(session.keysLeft, 0u);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      ASSERT_EQ(session.finalScreen.At(row, column), (console::Cell{' ', 7, 0}))
          << "row " << row << ", column " << column;
    }
  }
}

// A second run in the same process starts from the system date again, not from the last run's
// month, year or era, and with an empty grid.
TEST(CalendarSession, EachRunStartsAfresh) {
  const Session first = RunMain("gen<Enter>" + Year("44") + "A<Enter><Esc>");
  ASSERT_EQ(first.status, 0);
  const Session second = RunMain("|<Esc>", "03-05-1999");
  ASSERT_EQ(second.snapshots.size(), 1u);
  const console::ScreenModel& screen = second.snapshots[0].screen;
  EXPECT_EQ(FormText(screen), "Mese: MAR  Anno: 1999  Epoca: D (D=d.C. A=a.C.)");
  EXPECT_EQ(screen.RowText(10), kBlankRow);
  EXPECT_EQ(FirstWeek(screen), "│    │    │    │    │    │    │    │");
  EXPECT_EQ(second.status, 0);
}

// A signal that comes in the pause after a key ends the program through the field editor, the
// form and Main: Main's caller gets it with its signal, the screen stays as it was when the key
// was taken (no exit screen, nothing written on the way out), and a later run starts afresh.
TEST(CalendarSession, TheDevicesEndReachesMainsCallerAndTheNextRunStartsAfresh) {
  const std::vector<std::string> keys =
      console::ParseKeys("ott<Enter>" + Year("1582") + "D<Enter>g");
  {
    console::TestDevice device(keys);
    console::ScopedDevice guard(device);
    device.EndAfter(keys.size(), SIGTERM);
    try {
      static_cast<void>(calendar::Main());
      ADD_FAILURE() << "Main returned";
    } catch (const console::ProgramEnd& end) {
      EXPECT_EQ(end.signal, SIGTERM);
    }
    test_support::ExpectGoldenScreen(console::Model(), "calendar_october_1582");
    const std::vector<std::string> sounds = device.SoundNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "o0l64n0"), keys.size() - 1)
        << "a pause after each key but the last, which the end cut off";
  }
  const Session next = RunMain("|<Esc>", "03-05-1999");
  ASSERT_EQ(next.snapshots.size(), 1u);
  const console::ScreenModel& screen = next.snapshots[0].screen;
  EXPECT_EQ(FormText(screen), "Mese: MAR  Anno: 1999  Epoca: D (D=d.C. A=a.C.)");
  EXPECT_EQ(screen.RowText(10), kBlankRow);
  EXPECT_EQ(FirstWeek(screen), "│    │    │    │    │    │    │    │");
  EXPECT_EQ(next.status, 0);
}

// Column 33, the sign place before the year field, is blank while the field is edited: the
// field shows its own sign. After a negative year it used to read "--5", and a range error
// then offered the current year as "-2026".
TEST(CalendarSession, TheYearFieldShowsOnlyItsOwnSign) {
  const std::string negative = "<Enter>" + Year("-5") + "<Enter>";  // -5 D, shown as 6 BC
  const struct {
    const char* label;
    std::string keys;  // up to the moment of the form's row below
    const char* form;
    const char* field;
  } cases[] = {
      {"the form opens after a negative year", negative, "Mese: DIC  Anno:-5     Epoca: D",
       "month"},
      {"editing that year", negative + "<Enter>", "Mese: DIC  Anno: -5\xB1\xB1  Epoca: D", "year"},
      {"the current year after a range error", negative + "<Enter>" + Year("5000") + "<Enter>",
       "Mese: DIC  Anno: 2026  Epoca: D", "year"},
      {"the era after a negative year", negative + "<Enter>" + Year("-7"),
       "Mese: DIC  Anno:   -7  Epoca: D", "era"},
      {"a positive year", "<Enter>", "Mese: DIC  Anno: 2026  Epoca: D", "year"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Session session = RunMain(c.keys + "|<Esc><Esc><Esc>");
    ASSERT_EQ(session.snapshots.size(), 1u);
    const console::ScreenModel& screen = session.snapshots[0].screen;
    EXPECT_EQ(FormText(screen).substr(0, 31), c.form);
    EXPECT_EQ(ActiveField(screen), c.field);
    EXPECT_EQ(int{screen.At(5, 33).foreground}, 12) << "the number text's colour";
  }
}

// The echo of an Alt key (Alt+M: "2" at column 50, blanks to 57, "50" at columns 58-59) is gone
// once the next month is drawn: the grid's bottom border covers columns 50-57, and columns
// 58-60 are blank again.
TEST(CalendarSession, DrawingAMonthClearsTheScanCodeEcho) {
  const Session session = RunMain("<Enter><Enter><Enter><Alt-M>|<Enter><Enter><Enter>|<Esc>");
  ASSERT_EQ(session.snapshots.size(), 2u);
  const std::string echoed = console::Cp437ToUtf8(session.snapshots[0].screen.RowText(20));
  EXPECT_EQ(echoed.substr(echoed.size() - 31), "2       50" + std::string(21, ' '))
      << "the echo, over the border's end and past it";
  const console::ScreenModel& redrawn = session.snapshots[1].screen;
  EXPECT_EQ(console::Cp437ToUtf8(redrawn.RowText(20).substr(21)),
            "└────┴────┴────┴────┴────┴────┴────┘                       ");
  for (int column = 58; column <= 60; ++column) {
    EXPECT_EQ(redrawn.At(20, column), (console::Cell{' ', 7, 1})) << "column " << column;
  }
}

// A month under another country's reform shows only the days it had: September 1752 in
// Britain loses 3 to 13, February 1918 in Russia begins on the 14th; row 3 names the change.
TEST(CalendarSession, MonthsOfAnotherReform) {
  const struct {
    const char* code;
    calendar_math::JulianDay reform;
    std::string keys;
    const char* golden;
  } cases[] = {
      {"GB", FirstGregorian(14, 9, 1752), "set<Enter>" + Year("1752") + "<Enter>",
       "calendar_september_1752_gb"},
      {"RU", FirstGregorian(14, 2, 1918), "feb<Enter>" + Year("1918") + "<Enter>",
       "calendar_february_1918_ru"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    calendar::ScreenOptions options;
    options.reform = c.reform;
    const Session session = RunMain(c.keys + "|<Esc>", "12-23-2026", options);
    ASSERT_EQ(session.snapshots.size(), 1u);
    test_support::ExpectGoldenScreen(session.snapshots[0].screen, c.golden);
    EXPECT_EQ(session.beeps, 0);
  }
}

// Row 3 names the reform, centred like the title above it (its middle at column 40), and
// nothing else of the first screen changes.
TEST(CalendarSession, TheThirdRowNamesTheReformCentred) {
  const Session standard = RunMain("|<Esc>");
  ASSERT_EQ(standard.snapshots.size(), 1u);
  const struct {
    const char* value;
    calendar_math::JulianDay reform;
    int column;  // of the line's first character
    const char* line;
  } cases[] = {
      {"IT", calendar_math::kDefaultReform, 14,
       "Giuliano fino al 4 ottobre 1582 e gregoriano dal 15."},
      {"GB", FirstGregorian(14, 9, 1752), 13,
       "Giuliano fino al 2 settembre 1752 e gregoriano dal 14."},
      {"FR", FirstGregorian(20, 12, 1582), 14,
       "Giuliano fino al 9 dicembre 1582 e gregoriano dal 20."},
      {"RU", FirstGregorian(14, 2, 1918), 9,
       "Giuliano fino al 31 gennaio 1918 e gregoriano dal 14 febbraio."},
      {"giuliano", calendar_math::kJulianEverywhere, 19,
       "Calendario giuliano in tutto l'intervallo."},
      {"gregoriano", calendar_math::kGregorianEverywhere, 13,
       "Calendario gregoriano prolettico in tutto l'intervallo."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    calendar::ScreenOptions options;
    options.reform = c.reform;
    const Session session = RunMain("|<Esc>", "12-23-2026", options);
    ASSERT_EQ(session.snapshots.size(), 1u);
    const console::ScreenModel& screen = session.snapshots[0].screen;
    std::string row = kBlankRow;
    row.replace(static_cast<std::size_t>(c.column - 1), std::string(c.line).size(), c.line);
    EXPECT_EQ(screen.RowText(3), row);
    for (int other = 1; other <= kRows; ++other) {
      if (other != 3) {
        EXPECT_EQ(screen.RowText(other), standard.snapshots[0].screen.RowText(other)) << other;
      }
    }
  }
}

}  // namespace
}  // namespace calendar_test

// The date form on its own: what it hands back for each way through its three fields, which
// refusals beep, and, over random keys, that it only ever returns Esc or a valid date.
#include <gtest/gtest.h>

#include <random>

#include "calendar/date_form.h"
#include "console/console.h"
#include "test_kit/test_device.h"
#include "session.h"

namespace calendar_test {
namespace {

// One trip through the form: the values handed in, the keys typed, and what must come back. The
// want values for month, year and era go unchecked in rows that end with Esc.
struct FormCase {
  const char* label;
  std::string script;
  std::int16_t month, year;  // in: as Main hands them over (historical year)
  const char* era;
  // Astronomical years count 1 BC as 0, so a BC year n comes back as 1 - n: 44 becomes -43 and
  // 4713 becomes -4712.
  std::int16_t wantMonth, wantYear;  // out: the year astronomical
  // The era comes back as entered, not worked out from the sign of the year: -5 with A gives year
  // 6 and still era A.
  const char* wantEra;
  field_editor::ExitKey wantKey;
  int wantBeeps;
};

TEST(DateForm, HandsBackTheEntryOrEsc) {
  // In the range-error rows the year handed in is 1999 but 2026 is expected, which tells the
  // offered current year apart from the entry's old one. With 4714 and A the year would be 1 -
  // 4714 = -4713, one below the first year allowed.
  const FormCase cases[] = {
      {"Enter three times keeps the entry", "<Enter><Enter><Enter>", 12, 2026, "D", 12, 2026, "D",
       0, 0},
      {"typed month in small letters", "set<Enter><Enter><Enter>", 12, 2026, "D", 9, 2026, "D", 0,
       0},
      {"1 BC is astronomical 0, small a accepted", "<Enter>" + Year("1") + "a<Enter>", 12, 2026,
       "D", 12, 0, "A", 0, 0},
      {"4713 BC is the first year", "<Enter>" + Year("4713") + "A<Enter>", 1, 2026, "D", 1, -4712,
       "A", 0, 0},
      {"3000 AD is the last year", "<Enter>" + Year("3000") + "<Enter>", 12, 2026, "D", 12, 3000,
       "D", 0, 0},
      {"a negative year with D is taken as astronomical", "<Enter>" + Year("-5") + "<Enter>", 12,
       2026, "D", 12, -5, "D", 0, 0},
      {"a negative year with A counts forward", "<Enter>" + Year("-5") + "A<Enter>", 12, 2026, "D",
       12, 6, "A", 0, 0},
      {"a BC year handed back in reopens as typed", "<Enter><Enter><Enter>", 3, 44, "A", 3, -43,
       "A", 0, 0},
      {"Tab ends every field, the era's code is kept", "<Tab><Tab><Tab>", 12, 2026, "D", 12, 2026,
       "D", 10, 0},
      {"a function key accepts the era", "<Enter><Enter><F1>", 12, 2026, "D", 12, 2026, "D", 51, 0},
      {"Esc in the month field", "<Esc>", 7, 2026, "D", 7, 2026, "D", 27, 0},
      {"Esc in the year field goes back to the month", "<Enter><Esc>gen<Enter><Enter><Enter>", 12,
       2026, "D", 1, 2026, "D", 0, 0},
      {"Esc in the era field goes back to the year",
       "<Enter><Enter><Esc>" + Year("44") + "A<Enter>", 12, 2026, "D", 12, -43, "A", 0, 0},
      {"Esc chain era, year, month", "<Enter><Enter><Esc><Esc><Esc>", 12, 2026, "D", 12, 2026, "D",
       27, 0},
      {"unknown month beeps and is asked again", "xyz<Enter>mag<Enter><Enter><Enter>", 12, 2026,
       "D", 5, 2026, "D", 0, 1},
      {"year 0 beeps and is asked again", "<Enter>" + Year("0") + Year("1") + "<Enter>", 12, 2026,
       "D", 12, 1, "D", 0, 1},
      {"era other than A or D beeps", "<Enter><Enter>x<Enter>d<Enter>", 12, 2026, "D", 12, 2026,
       "D", 0, 1},
      {"4714 BC offers the current year with D",
       "<Enter>" + Year("4714") + "A<Enter><Enter><Enter>", 12, 1999, "D", 12, 2026, "D", 0, 1},
      {"3001 AD offers the current year", "<Enter>" + Year("3001") + "<Enter><Enter><Enter>", 12,
       1999, "D", 12, 2026, "D", 0, 1},
      {"a range error after Esc from the era keeps stepping back",
       "<Enter>" + Year("9999") + "<Enter><Esc><Esc>", 12, 2026, "D", 12, 2026, "D", 27, 1},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.label);
    const FormResult result = RunForm(c.script, c.month, c.year, c.era);
    ASSERT_TRUE(result.returned);
    // A form that returned a field too early would leave keys unread.
    EXPECT_EQ(result.keysLeft, 0u);
    EXPECT_EQ(result.exitKey, c.wantKey);
    // Checked ahead of the Esc shortcut, so rows ending in Esc are held to their beep count too.
    EXPECT_EQ(result.beeps, c.wantBeeps);
    if (c.wantKey == 27) {
      continue;  // after Esc only the key matters to the caller
    }
    EXPECT_EQ(result.month, c.wantMonth);
    EXPECT_EQ(result.year, c.wantYear);
    EXPECT_EQ(result.era, c.wantEra);
  }
}

// Random keys, with the main program's turning back of BC years between the calls: every
// return is Esc or a month 1-12 with a year of the range and era A or D.
TEST(DateForm, RandomKeysOnlyReturnValidDates) {
  // Enter stands three times among the 31 entries, so that fields are completed more often. The
  // letters can spell months such as gen and set, and both eras.
  const char* const alphabet[] = {
      "a",    "d",      "g",       "e",       "n",       "s",     "t",      "o",
      "x",    " ",      "0",       "1",       "4",       "7",     "9",      "-",
      "+",    ".",      "<Enter>", "<Enter>", "<Enter>", "<Tab>", "<Esc>",  "<Del>",
      "<BS>", "<Left>", "<Right>", "<Ins>",   "<F3>",    "<Up>",  "<Alt-M>"};
  // The fixed seed repeats the same keys on each run with a given standard library; another
  // library's distribution may pick differently.
  std::mt19937 random(20261223);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
  std::string script;
  for (int i = 0; i < 4000; ++i) {
    script += alphabet[pick(random)];
  }

  console::TestDevice device(console::ParseKeys(script));
  console::ScopedDevice guard(device);
  std::int16_t month = 12;
  std::int16_t year = 2026;
  std::string era = "D";
  int accepted = 0;
  int escapes = 0;
  try {
    // The loop has no exit of its own: it runs until the script is used up and the device's
    // exception ends it, or a failed ASSERT leaves the test.
    for (;;) {
      // The form takes a historical year but returns an astronomical one, so a returned -43 with
      // era A goes back in as 1 - (-43) = 44.
      if (era == "A") {
        year = static_cast<std::int16_t>(1 - year);
      }
      // Reset on each pass, so that an Esc from the previous call cannot be counted again.
      field_editor::ExitKey key = -1;
      calendar::DateForm(5, month, year, era, key);
      if (key == 27) {
        ++escapes;
        continue;
      }
      ++accepted;
      ASSERT_GE(month, 1);
      ASSERT_LE(month, 12);
      ASSERT_GE(year, -4712);
      ASSERT_LE(year, 3000);
      ASSERT_TRUE(era == "A" || era == "D") << era;
    }
  } catch (const console::KeyScriptExhausted&) {
  }
  // Without these floors the test would pass even if the form never returned and no range check
  // ran.
  EXPECT_GT(accepted, 10);
  EXPECT_GT(escapes, 10);
}

}  // namespace
}  // namespace calendar_test

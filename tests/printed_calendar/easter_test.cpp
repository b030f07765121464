// Easter Sunday: both rules against published dates, both always on a Sunday between 22 March
// and 25 April of their own calendar, and the printed year's Easter line by the calendar in
// force that spring under several reforms.
#include "calendar/easter.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/date_words.h"
#include "calendar/printed_calendar.h"
#include "calendar/reform_option.h"
#include "calendar_math/calendar_math.h"

namespace {

// Year first, unlike the day, month, year order of the date functions; the table's initialisers
// rely on this order.
struct EasterDate {
  std::int16_t year, month, day;
};

TEST(Easter, BothRulesGivePublishedDates) {
  // Western Easter, and the Orthodox one as a Julian date (the Gregorian date 13 days later).
  const struct {
    const char* rule;
    // Both rules share this form: the year goes in, then month and day come out, month first.
    void (*easter)(std::int16_t, std::int16_t&, std::int16_t&);
    EasterDate date;
  } rows[] = {
      {"Gregorian", calendar::GregorianEaster, {1583, 4, 10}},
      {"Gregorian", calendar::GregorianEaster, {1818, 3, 22}},
      {"Gregorian", calendar::GregorianEaster, {1943, 4, 25}},
      {"Gregorian", calendar::GregorianEaster, {2000, 4, 23}},
      {"Gregorian", calendar::GregorianEaster, {2024, 3, 31}},
      {"Gregorian", calendar::GregorianEaster, {2025, 4, 20}},
      {"Gregorian", calendar::GregorianEaster, {2038, 4, 25}},
      {"Gregorian", calendar::GregorianEaster, {2285, 3, 22}},
      {"Julian", calendar::JulianEaster, {1582, 4, 15}},
      {"Julian", calendar::JulianEaster, {2021, 4, 19}},
      {"Julian", calendar::JulianEaster, {2023, 4, 3}},
      {"Julian", calendar::JulianEaster, {2024, 4, 22}},
      {"Julian", calendar::JulianEaster, {2025, 4, 7}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.rule << " " << row.date.year);
    // Zero is no valid month or day, so a rule that left an output unset would fail the
    // comparison.
    std::int16_t month = 0;
    std::int16_t day = 0;
    row.easter(row.date.year, month, day);
    EXPECT_EQ(month, row.date.month);
    EXPECT_EQ(day, row.date.day);
  }
}

TEST(Easter, EveryYearASundayFromTheTwentySecondOfMarchToTheTwentyFifthOfApril) {
  const struct {
    void (*rule)(std::int16_t, std::int16_t&, std::int16_t&);
    // A rule's result is a date of its own calendar and has to be converted with that calendar.
    // Julian Easter 2024, 22 April, is 5 May in the Gregorian calendar and a Sunday; read as a
    // Gregorian date it would be a Monday.
    calendar_math::JulianDay calendar;
  } rules[] = {{calendar::JulianEaster, calendar_math::kJulianEverywhere},
               {calendar::GregorianEaster, calendar_math::kGregorianEverywhere}};
  for (const auto& rule : rules) {
    for (int year = calendar::kFirstEasterYear; year <= 3000; ++year) {
      std::int16_t month = 0;
      std::int16_t day = 0;
      rule.rule(static_cast<std::int16_t>(year), month, day);
      // Checked before the conversion, so the weekday test below works on a real date. The weekday
      // alone would not do: a result one week off is a Sunday too.
      ASSERT_TRUE((month == 3 && day >= 22 && day <= 31) || (month == 4 && day >= 1 && day <= 25))
          << year << ": " << day << "/" << month;
      const calendar_math::JulianDay jd = calendar_math::DateToJulianDay(
          day, month, static_cast<std::int16_t>(year), rule.calendar);
      ASSERT_EQ(calendar::WeekdayOf(jd), 0) << year;
    }
  }
}

TEST(Easter, TheYearNamesEasterByTheCalendarInForceThatSpring) {
  const struct {
    const char* label;
    std::int16_t year;
    // Passed to ParseReform as it stands. In the 1916 row the Julian Easter is 10 April, and the
    // 13 days between the calendars make it the printed 23 April.
    const char* reform;
    const char* line;  // the printed year's last line, "" for none
  } rows[] = {
      {"Julian up to the reform's year", 1582, "IT", "Pasqua: domenica 15 aprile"},
      {"Gregorian the spring after", 1583, "IT", "Pasqua: domenica 10 aprile"},
      {"a reform in September leaves the spring Julian", 1752, "GB", "Pasqua: domenica 29 marzo"},
      {"a reform in February makes the spring Gregorian", 1918, "RU", "Pasqua: domenica 31 marzo"},
      {"a reform between the equinox and Easter: the Julian Easter, on its Gregorian date", 1916,
       "BG", "Pasqua: domenica 23 aprile"},
      {"Julian everywhere", 2024, "giuliano", "Pasqua: domenica 22 aprile"},
      {"the first year of the rules", 326, "IT", "Pasqua: domenica 3 aprile"},
      {"none before AD 326", 325, "IT", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    calendar_math::JulianDay reform = 0.0;
    std::string error;
    ASSERT_TRUE(calendar::ParseReform(row.reform, reform, error)) << error;
    const std::string text =
        calendar::PrintedYear(row.year, {true, calendar::WeekStart::kSunday, reform});
    // The text ends in a newline, so the search starts one character before it and finds the
    // newline that precedes the last line. For "ab\ncd\n", size 6, it finds offset 2; the line
    // starts at 3 and its length is 6 - 3 - 1 = 2.
    const std::size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
    const std::string last = text.substr(lastLine, text.size() - lastLine - 1);
    // In a year without Easter the last line is some other text, so the whole page is searched for
    // the word.
    if (*row.line == '\0') {
      EXPECT_EQ(text.find("Pasqua"), std::string::npos);
    } else {
      EXPECT_EQ(last, row.line);
    }
  }
}

}  // namespace

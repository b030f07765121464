// The printed chronology: whole days against golden texts (a Julian day whose styles differ, a
// movable feast, a day before the indictions with July's old name), the year's lines under its
// grids for the kinds of year, and every day of a spread of years read back from its own
// printed Roman date and styled years through the command line, to the same day.
#include "printed_calendar/printed_chronology.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar_math/calendar_math.h"
#include "calendar_math/civil_date.h"
#include "printed_calendar/command_line.h"
#include "printed_calendar/printed_day.h"
#include "printed_calendar/reform_option.h"
#include "test_kit/screen_dump.h"

namespace {

using calendar_math::JulianDay;

// A value ParseReform refuses is recorded as a failure with its error line, but the test goes on:
// EXPECT_TRUE does not stop it, and the 0.0 set above is returned unless the parser changed it.
JulianDay Reform(const char* value) {
  JulianDay reform = 0.0;
  std::string error;
  EXPECT_TRUE(printed_calendar::ParseReform(value, reform, error)) << error;
  return reform;
}

// A last part is added only when text remains after the final separator, so "a\nb\n" gives "a" and
// "b" and an empty text gives no parts. Two separators in a row do give an empty part between
// them.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end = text.find(separator); end != std::string::npos;
       start = end + 1, end = text.find(separator, start)) {
    parts.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) {
    parts.push_back(text.substr(start));
  }
  return parts;
}

// Years are counted astronomically, with 0 for 1 BC, so -44 is 45 BC (1 - -44 = 45). The default
// PrintStyle is part of what the golden texts fix: a change to its defaults shows up here as a
// difference.
TEST(PrintedChronology, DaysMatchTheGoldenTexts) {
  const struct {
    const char* golden;
    std::int16_t day, month, year;
  } rows[] = {
      {"printed_day_26_february_1266", 26, 2, 1266},
      {"printed_day_ash_wednesday_2024", 14, 2, 2024},
      {"printed_day_20_june_45_bc", 20, 6, -44},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.golden);
    test_support::ExpectGoldenText(
        printed_calendar::PrintedDay(row.day, row.month, row.year, printed_calendar::PrintStyle{}),
        row.golden);
  }
}

// The day's indictions after "Indizione:" when one kind has begun, "Indizioni:" when more have.
TEST(PrintedChronology, TheDaysIndictionsAfterTheirLabel) {
  // The three indictions begin on different days: the Greek on 1 September 312, the Bedan on 24
  // September, the Roman on 1 January 313. The rows stand on both sides of the first two starts.
  // For 1266 the Roman number is (1266 - 313) % 15 + 1 = 9, printed IX.
  const struct {
    std::int16_t day, month, year;
    const char* line;  // "" for none
  } rows[] = {
      {31, 8, 312, ""},
      {1, 9, 312, "Indizione: greca I\n"},
      {23, 9, 312, "Indizione: greca I\n"},
      {24, 9, 312, "Indizioni: greca I, bedana I\n"},
      {1, 1, 313, "Indizioni: romana I, greca I, bedana I\n"},
      {26, 2, 1266, "Indizioni: romana IX, greca IX, bedana IX\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.day << "/" << row.month << "/" << row.year);
    const JulianDay jd = calendar_math::JulianDayOf({row.day, row.month, row.year});
    const std::string text = printed_calendar::ChronologyOfDay(jd, calendar_math::kDefaultReform);
    // The stem shared by "Indizione" and "Indizioni" finds either label, so a wrong singular or
    // plural shows in the comparison and not as a missing line.
    const std::size_t at = text.find("Indizion");
    const std::size_t end = text.find('\n', at);
    // The npos check must come first, since substr from npos would throw. The + 1 keeps the
    // newline, which the expected lines include.
    EXPECT_EQ(at == std::string::npos ? "" : text.substr(at, end + 1 - at), row.line) << text;
  }
}

TEST(PrintedChronology, TheYearsLinesForEachKindOfYear) {
  // The whole text is compared, so the order of the lines and the absence of others count too. The
  // feasts hang on Easter: Ash Wednesday is 46 days before 31 March, Pentecost 49 days after. The
  // golden number is 2024 % 19 + 1 = 11, and the leap year has two Sunday letters.
  EXPECT_EQ(printed_calendar::ChronologyOfYear(2024, calendar_math::kDefaultReform),
            "Pasqua: domenica 31 marzo\n"
            "Settuagesima: domenica 28 gennaio\n"
            "Mercoledì delle Ceneri: mercoledì 14 febbraio\n"
            "Domenica delle Palme: domenica 24 marzo\n"
            "Giovedì santo: giovedì 28 marzo\n"
            "Venerdì santo: venerdì 29 marzo\n"
            "Lunedì dell'Angelo: lunedì 1º aprile\n"
            "Ascensione: giovedì 9 maggio\n"
            "Pentecoste: domenica 19 maggio\n"
            "Santissima Trinità: domenica 26 maggio\n"
            "Corpus Domini: giovedì 30 maggio\n"
            "Pasqua ortodossa: domenica 5 maggio (22 aprile nel calendario giuliano)\n"
            "Lettere domenicali: GF\n"
            "Numero d'oro: 11\n"
            "Indizione: romana II\n");
  // Each row gives only the lines that set its kind of year apart. Years next to an edge are
  // paired, such as 1333 and 1334 for Trinity, so a rule that starts a year early or late fails
  // one of them.
  const struct {
    const char* label;
    std::int16_t year;
    const char* reform;
    // Where an entry ends in a newline the end of the line is checked as well, so "Lettera
    // domenicale: E" followed by a second letter would not pass.
    std::vector<std::string> present;
    // These may not occur anywhere in the text: "Pasqua" alone rules out both the Western and the
    // Orthodox line.
    std::vector<std::string> absent;
  } rows[] = {
      {"the Orthodox Easter on the same day",
       2025,
       "IT",
       {"Pasqua: domenica 20 aprile\n", "Lettera domenicale: E\n", "Numero d'oro: 12\n"},
       {"Pasqua ortodossa"}},
      {"the Orthodox Easter a week later",
       2026,
       "IT",
       {"Pasqua ortodossa: domenica 12 aprile (30 marzo nel calendario giuliano)\n"},
       {}},
      {"the Julian rule in force",
       2024,
       "giuliano",
       {"Pasqua: domenica 22 aprile\n"},
       {"Pasqua ortodossa"}},
      {"a leap year with a reform in April",
       1916,
       "BG",
       {"Lettere domenicali: CB, poi A\n", "Pasqua: domenica 23 aprile\n"},
       {"Pasqua ortodossa"}},
      {"before Corpus Domini", 1263, "IT", {"Pentecoste: "}, {"Corpus Domini", "Trinità"}},
      {"before Trinità", 1333, "IT", {"Corpus Domini: "}, {"Trinità"}},
      {"the first year of both feasts",
       1334,
       "IT",
       {"Corpus Domini: ", "Santissima Trinità: "},
       {}},
      {"before the Easter rules",
       325,
       "IT",
       {"Lettera domenicale: ", "Indizione: romana XIII\n"},
       {"Pasqua", "Settuagesima"}},
      {"before the indictions", 312, "IT", {"Numero d'oro: 9\n"}, {"Indizione", "Pasqua"}},
      {"44 BC", -43, "IT", {"Lettera domenicale: A\n", "Numero d'oro: 15\n"}, {"Indizione"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    const std::string text = printed_calendar::ChronologyOfYear(row.year, Reform(row.reform));
    for (const std::string& line : row.present) {
      EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    for (const std::string& word : row.absent) {
      EXPECT_EQ(text.find(word), std::string::npos) << word << "\n" << text;
    }
  }
}

// The command line's answer to the words, with the reform given.
printed_calendar::CommandLine Read(std::vector<std::string> words, const char* reform) {
  // The program name comes first, as in a real argv, and the reform option goes before the words
  // under test. The vector is the function's own copy, so the caller's words stay as they were.
  words.insert(words.begin(), {"calendario", "--riforma", reform});
  std::vector<const char*> argv;
  for (const std::string& word : words) {
    // The pointers lead into the strings of words, which must not be changed or outgrow its
    // storage from here until ReadCommandLine returns.
    argv.push_back(word.c_str());
  }
  return printed_calendar::ReadCommandLine(static_cast<int>(argv.size()), argv.data(), nullptr);
}

// "1265 d.C." as the words a user types: "1265", "D".
std::vector<std::string> YearAsTyped(const std::string& words) {
  // The text must hold a number and an era with one space between, since both parts are read
  // unchecked. "45 a.C." gives "45" and "A"; any other era gives "D".
  const std::vector<std::string> parts = Split(words, ' ');
  return {parts[0], parts[1] == "a.C." ? "A" : "D"};
}

TEST(PrintedChronology, EveryDaysRomanDateAndStyledYearsReadBackToTheDay) {
  // The years where a rule has an edge, and every fiftieth year of the range besides.
  std::vector<std::int16_t> years = {-4712, -45,  -44,  -8,   -1,   0,    1,
                                     312,   1264, 1265, 1266, 1300, 1500, 1581,
                                     1582,  1700, 1752, 1900, 2000, 2024, 3000};
  // The counter is an int and is narrowed only when stored. A few years, such as 1500 and 2000,
  // are in both lists and simply run twice.
  for (int year = -4700; year <= 3000; year += 50) {
    years.push_back(static_cast<std::int16_t>(year));
  }
  for (const char* reform : {"IT", "GB", "DE"}) {
    SCOPED_TRACE(reform);
    for (const std::int16_t year : years) {
      const JulianDay first = calendar_math::JulianDayOf({1, 1, year}, Reform(reform));
      const JulianDay end =
          calendar_math::JulianDayOf({1, 1, static_cast<std::int16_t>(year + 1)}, Reform(reform));
      // Stepping by Julian day and not by date passes over the days a reform dropped: with IT, 4
      // October 1582 is followed by the 15th. The steps are exact, because whole and half days
      // have exact doubles.
      for (JulianDay jd = first; jd < end; jd += 1.0) {
        const calendar_math::CivilDate date = calendar_math::CivilDateOf(jd, Reform(reform));
        // Printing must use the same reform as the reading below, or dates near the change would
        // come back as other days.
        const std::string text =
            printed_calendar::PrintedDay(date.day, date.month, date.year,
                                         {true, calendar_math::WeekStart::kSunday, Reform(reform)});
        int readBack = 0;
        for (const std::string& line : Split(text, '\n')) {
          std::vector<std::string> words;
          const std::size_t colon = line.find(": ");
          if (line.starts_with("Data romana: ")) {
            words = Split(line.substr(colon + 2), ' ');
            // The Roman date names no year, so the day's own civil year is added: year 0 is typed
            // as "1 A", year -44 as "45 A".
            const std::vector<std::string> typed =
                YearAsTyped(std::to_string(date.year >= 1 ? date.year : 1 - date.year) +
                            (date.year >= 1 ? " d.C." : " a.C."));
            words.insert(words.end(), typed.begin(), typed.end());
          } else if (line.starts_with("Stile ")) {
            // The style's name stands between "Stile " (six characters) and the colon. Day and
            // month are the civil ones, but the year is the one printed for that style, which can
            // differ from date.year; the answer must still be the civil date.
            words = {"--stile", line.substr(6, colon - 6), std::to_string(date.day),
                     std::to_string(date.month)};
            const std::vector<std::string> typed = YearAsTyped(line.substr(colon + 2));
            words.insert(words.end(), typed.begin(), typed.end());
          } else {
            continue;
          }
          const printed_calendar::CommandLine answer = Read(words, reform);
          // ASSERT ends the whole test at the first bad day, where EXPECT could repeat one fault
          // over many thousands of days.
          ASSERT_EQ(answer.request, printed_calendar::Request::kDay) << line << answer.refusal;
          // The extra parentheses keep the commas inside the braces from being taken as separators
          // of the macro's arguments.
          ASSERT_EQ((calendar_math::CivilDate{answer.day, answer.month, answer.year}), date)
              << line;
          ++readBack;
        }
        // Without this count, a day whose text lacked these lines would pass with nothing read
        // back.
        ASSERT_EQ(readBack, 7) << text;  // the Roman date and six styles
      }
    }
  }
}

}  // namespace
